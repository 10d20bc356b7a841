/*
 * Switches a map object on and off, passes contacts on, and animates its position, scale and
 * rotation. In most families of overloads, the form with a start value applies it and calls the
 * plain form, which adds the object's own curve and calls the form that hands a transform setter
 * to StartTween. Three routine handles are shared: one for world and local movement, one for
 * scale, one for every kind of turning. Starting a tween thus ends the one in its own group, while
 * the other groups run on.
 */
#include "framework/LevelDesign/MapObject.h"

#include "engine/physics/Collision.h"

namespace Velmora {

using Engine::Curve;
using Engine::Transform;

void MapObject::Describe(Engine::Fields<MapObject>& fields) {
    fields.Add("mapObjType", &MapObject::mapObjType)
        .Add("objectType", &MapObject::objectType)
        .Add("hideOnCreate", &MapObject::hideOnCreate)
        .Add("movementCurve", &MapObject::movementCurve)
        .Add("scaleCurve", &MapObject::scaleCurve)
        .Add("rotationCurve", &MapObject::rotationCurve);
}

void MapObject::Activate(ObjectType type) {
    // When the object is already active, or CanActivate refuses, nothing changes: `objectType`
    // keeps its old value too.
    if (!isActive && CanActivate()) {
        isActive = true;
        objectType = type;
        Owner().SetActive(true);
        // Called last, so the hook finds the new type set and the object switched on.
        OnActivate();
    }
}

void MapObject::Deactivate() {
    if (isActive) {
        isActive = false;
        // The hook still runs on an active object. The flag is cleared before it, so a Deactivate
        // from inside the hook returns at once instead of recursing.
        OnDeactivate();
        Owner().SetActive(false);
    }
}

void MapObject::OnCreate() {
    if (hideOnCreate) {
        Hide();
    }
}

void MapObject::OnCollidedEnter(const Engine::Collision& collision) {
    OnCollidedEnter(collision.Other());
}

void MapObject::OnHittedEnter(Engine::Collider& collider) {
    OnHittedEnter(collider.Owner());
}

void MapObject::MoveWorldPos(Vec3 ideal, float duration, Callback onFinish) {
    MoveWorldPos(movementCurve, ideal, duration, std::move(onFinish));
}

void MapObject::MoveWorldPos(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    // The jump has to come first, because the tween takes its start from the position at the time
    // of the call.
    MoveWorldPos(start);
    MoveWorldPos(ideal, duration, std::move(onFinish));
}

void MapObject::MoveWorldPos(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    StartTween(movementCor, &Transform::SetPosition, curve, MyWorldPos(), ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(Vec3 ideal, float duration, Callback onFinish) {
    MoveLocalPos(movementCurve, ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    MoveLocalPos(start);
    MoveLocalPos(ideal, duration, std::move(onFinish));
}

void MapObject::MoveLocalPos(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    // Uses the same handle as world movement, since both write the position and would otherwise
    // overwrite each other each frame.
    StartTween(movementCor, &Transform::SetLocalPosition, curve, MyLocalPos(), ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(Vec3 ideal, float duration, Callback onFinish) {
    ChangeScale(scaleCurve, ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    ChangeScale(start);
    ChangeScale(ideal, duration, std::move(onFinish));
}

void MapObject::ChangeScale(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    // A handle of its own lets scaling run alongside a movement or a turn.
    StartTween(scaleCor, &Transform::SetLocalScale, curve, MyScale(), ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(Vec3 ideal, float duration, Callback onFinish) {
    UpdateWorldRotation(rotationCurve, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    UpdateWorldRotation(start);
    UpdateWorldRotation(ideal, duration, std::move(onFinish));
}

void MapObject::UpdateWorldRotation(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    // The angles are blended as plain numbers, so going from 350 to 10 on an axis passes through
    // 180 rather than 0.
    StartTween(rotationCor, &Transform::SetEulerAngles, curve, MyWorldRotation(), ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(Vec3 ideal, float duration, Callback onFinish) {
    UpdateLocalRotation(rotationCurve, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    UpdateLocalRotation(start);
    UpdateLocalRotation(ideal, duration, std::move(onFinish));
}

void MapObject::UpdateLocalRotation(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    Vec3 start = MyLocalRotation();
    // Brings Y into -180..180, so that a turn from 350 to 10 starts at -10 and covers 20 degrees
    // instead of 340. X and Z are used as read.
    if (start.y > 180) {
        start.y -= 360;
    }
    StartTween(rotationCor, &Transform::SetLocalEulerAngles, curve, start, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateForward(Vec3 start, Vec3 ideal, float duration, Callback onFinish) {
    UpdateForward(start);
    UpdateForward(rotationCurve, ideal, duration, std::move(onFinish));
}

void MapObject::UpdateForward(const Curve& curve, Vec3 ideal, float duration, Callback onFinish) {
    StartTween(rotationCor, &Transform::SetForward, curve, MyForward(), ideal, duration, std::move(onFinish));
}

void MapObject::Looking(Engine::Ref<Engine::SceneObject> target, float duration, Callback onFinish) {
    // The starting rotation is fixed here, while the facing is worked out again at each step, so a
    // moving target is followed. Blending from the fixed start keeps the progress tied to the rate
    // rather than piling up from frame to frame.
    const auto step = [this, target, start = Owner().Rotation()](float rate) {
        // Once the target is gone the rotation stays as it is, but the tween still runs its full
        // time and calls `onFinish`.
        if (target) {
            const Engine::Quat facing = Engine::LookRotation(target->Position() - MyWorldPos());
            Owner().SetRotation(Engine::Lerp(start, facing, rotationCurve.Evaluate(rate)));
        }
    };
    Restart(*this, rotationCor, RunTween({duration}, step, std::move(onFinish)));
}

void MapObject::StopAllTweens() {
    // None of the stopped tweens calls its `onFinish`, and the object keeps the pose of their last
    // steps.
    movementCor.Stop();
    scaleCor.Stop();
    rotationCor.Stop();
}

void MapObject::StartTween(Engine::RoutineHandle& cor, Setter set, const Curve& curve, Vec3 start, Vec3 end,
                           float duration, Callback onFinish) {
    // The routine outlives this call, so the lambda copies the curve instead of keeping the
    // reference; a later change to the member curve does not affect a running tween.
    const auto step = [this, set, curve, start, end](float rate) { (Owner().*set)(Along(curve, rate, start, end)); };
    // Giving just the duration leaves the tween on game time: at a time scale of 0.5, a duration
    // of 1 takes two real seconds.
    Restart(*this, cor, RunTween({duration}, step, std::move(onFinish)));
}

} // namespace Velmora

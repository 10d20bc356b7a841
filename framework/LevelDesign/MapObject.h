#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"
#include "framework/Spawner/ObjectType.h"

enum class MapObjType { ThreeD = 0, TwoD = 1 };

namespace Velmora {

/// A world object that is activated and deactivated, and can be tweened.
///
/// There is one tween at a time for movement, one for scale and one for rotation: a new one replaces the running one,
/// whose `onFinish` is then never called. Each comes in four forms: at once; from the current value along the kind's
/// own curve; the same from a given start; and from the current value along a given curve.
class MapObject : public Engine::Component {
public:
    using Vec3 = Engine::Vec3;

    static void Describe(Engine::Fields<MapObject>& fields);

    MapObjType MyMapObjType() const { return mapObjType; }
    ObjectType MyObjectType() const { return objectType; }
    void SetMyObjectType(ObjectType type) { objectType = type; }
    SpawnerType MySpawnerType() const { return spawnerType; }
    void SetMySpawnerType(SpawnerType type) { spawnerType = type; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    Vec3 MyWorldPos() const { return Owner().Position(); }
    Vec3 MyLocalPos() const { return Owner().LocalPosition(); }
    Vec3 MyScale() const { return Owner().LocalScale(); }
    Vec3 MyWorldRotation() const { return Owner().EulerAngles(); }
    Vec3 MyLocalRotation() const { return Owner().LocalEulerAngles(); }
    Vec3 MyForward() const { return Owner().Forward(); }

    // These do nothing when `IsActive` already says so.
    void Activate() { Activate(objectType); }
    void Activate(ObjectType type);
    void Deactivate();

    void OnCreate() override;
    virtual void Show() {}
    virtual void Hide() {}
    virtual bool CanActivate() { return true; }
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetParent(Engine::Ref<Engine::SceneObject> parent) { Owner().SetParent(parent); }
    virtual void OnCollidedEnter(Engine::SceneObject& /*other*/) {}
    virtual void OnHittedEnter(Engine::SceneObject& /*other*/) {}
    // These pass the other side's object on.
    void OnCollidedEnter(const Engine::Collision& collision);
    void OnHittedEnter(Engine::Collider& collider);

    void MoveWorldPos(Vec3 ideal) { Owner().SetPosition(ideal); }
    void MoveWorldPos(Vec3 ideal, float duration, Callback onFinish = {});
    void MoveWorldPos(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void MoveWorldPos(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    void MoveLocalPos(Vec3 ideal) { Owner().SetLocalPosition(ideal); }
    void MoveLocalPos(Vec3 ideal, float duration, Callback onFinish = {});
    void MoveLocalPos(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void MoveLocalPos(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    void ChangeScale(Vec3 ideal) { Owner().SetLocalScale(ideal); }
    void ChangeScale(Vec3 ideal, float duration, Callback onFinish = {});
    void ChangeScale(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void ChangeScale(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    void UpdateWorldRotation(Vec3 ideal) { Owner().SetEulerAngles(ideal); }
    void UpdateWorldRotation(Vec3 ideal, float duration, Callback onFinish = {});
    void UpdateWorldRotation(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void UpdateWorldRotation(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    /// A tween takes a Y angle above 180 as the negative angle that it equals.
    void UpdateLocalRotation(Vec3 ideal) { Owner().SetLocalEulerAngles(ideal); }
    void UpdateLocalRotation(Vec3 ideal, float duration, Callback onFinish = {});
    void UpdateLocalRotation(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void UpdateLocalRotation(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    void UpdateForward(Vec3 ideal) { Owner().SetForward(ideal); }
    void UpdateForward(Vec3 start, Vec3 ideal, float duration, Callback onFinish = {});
    void UpdateForward(const Engine::Curve& curve, Vec3 ideal, float duration, Callback onFinish = {});

    void Look(Vec3 direction) { Owner().SetForward(direction); }
    void Look(const Engine::SceneObject& target) { Owner().LookAt(target.Position()); }
    /// Turns toward wherever the target is in each frame.
    void Looking(Engine::Ref<Engine::SceneObject> target, float duration, Callback onFinish = {});

    void StopAllTweens();

protected:
    bool hideOnCreate = false;
    Engine::Curve movementCurve;
    Engine::Curve scaleCurve;
    Engine::Curve rotationCurve;

private:
    using Setter = void (Engine::Transform::*)(Vec3);

    void StartTween(Engine::RoutineHandle& cor, Setter set, const Engine::Curve& curve, Vec3 start, Vec3 end,
                    float duration, Callback onFinish);

    MapObjType mapObjType = MapObjType::ThreeD;
    ObjectType objectType = ObjectType::Null;
    SpawnerType spawnerType = SpawnerType::MapObject;
    bool isActive = false;
    Engine::RoutineHandle movementCor;
    Engine::RoutineHandle scaleCor;
    Engine::RoutineHandle rotationCor;
};

} // namespace Velmora

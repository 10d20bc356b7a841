#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velmora {

/// The base of every element on screen: it gives the element a life cycle and tweens.
///
/// `Activate` and `Deactivate` switch the scene object; `Show` and `Hide` only what is drawn. A part runs one tween of
/// each kind: a new one replaces the running one, whose `onFinish` is then never called, and so does deactivating.
class GuiParts : public Engine::Component {
public:
    using Vec2 = Engine::Vec2;
    using Vec3 = Engine::Vec3;

    static void Describe(Engine::Fields<GuiParts>& fields);

    Engine::RectTransform& MyRect() const;
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }
    Vec3 MyLocalPos() const { return Owner().LocalPosition(); }
    Vec3 MyWorldPos() const { return Owner().Position(); }
    Vec2 MyAnchoredPos() const;
    Vec3 LocalScale() const { return Owner().LocalScale(); }

    void OnCreate() override;
    virtual void Show() {}
    virtual void Hide() {}
    virtual void ChangeColor(Engine::Color /*color*/) {}
    /// Runs `OnActivate` even when the part is active already.
    virtual void Activate();
    virtual bool CanActivate() { return true; }
    virtual void Deactivate();
    virtual void OnActivate() { isActive = true; }
    virtual void OnDeactivate() { isActive = false; }

    // At once.

    void ChangeSize(Vec2 newSize);
    void ChangeWidth(int width);
    /// In the world, unlike the tweens of this name.
    void MovePosition(Vec2 idealPos) { Owner().SetPosition({idealPos, 0}); }
    void MovePositionOnAnchor(Vec2 idealPos);
    void MovePositionOnAnchor(Vec3 idealPos);
    void MoveLocalPosition(Vec2 idealPos) { Owner().SetLocalPosition({idealPos, 0}); }
    void ChangeScale(Vec3 idealScale) { Owner().SetLocalScale(idealScale); }
    void Rotate(Vec3 idealAngle) { Owner().SetLocalEulerAngles(idealAngle); }
    /// Does nothing without a canvas group.
    void ChangeCanvasAlpha(float sValue);
    /// Keeps the placement in the world.
    void SetParent(Engine::Ref<Engine::SceneObject> parent) { Owner().SetParent(parent); }

    // Tweens. Without a start they begin at the current value; without a curve they take the part's own.

    /// Of the anchored position.
    void MovePosition(const Engine::Curve& curve, Vec2 idealPos, float duration, Callback onFinish = {});
    void MovePosition(Vec2 start, Vec2 idealPos, float duration, Callback onFinish = {});
    void MovePosition(Vec2 idealPos, float duration, Callback onFinish = {});
    /// Of the same kind as `MovePosition`.
    void MoveWorldPosition(const Engine::Curve& curve, Vec2 idealPos, float duration, Callback onFinish = {});
    void ChangeScale(Vec3 start, Vec3 end, const Engine::Curve& curve, float duration, Callback onFinish = {});
    void ChangeScale(Vec3 start, Vec3 end, float duration, Callback onFinish = {});
    void ChangeScale(Vec3 idealScale, float duration, Callback onFinish = {});
    /// About the view axis.
    void Rotate(const Engine::Curve& curve, float idealDeg, float duration, Callback onFinish = {});
    void Rotate(float idealDeg, float duration, Callback onFinish = {});
    void Rotate(float sAngle, float eAngle, float duration, Callback onFinish = {});
    /// Linear.
    void ChangeCanvasAlpha(float sValue, float eValue, float duration, Callback onFinish = {});
    /// Stops the position, scale and rotation tweens; those of alpha and colour go on.
    void StopAllTweens();

    // One step of each tween, between the ends that it was last given.

    void MovePosition(const Engine::Curve& curve, float currentRate);
    void MoveWorldPosition(const Engine::Curve& curve, float currentRate);
    void ChangeScale(const Engine::Curve& curve, float currentRate);
    void Rotate(const Engine::Curve& curve, float currentRate);
    void ChangeCanvasAlpha(const Engine::Curve& curve, float currentRate);

protected:
    /// Runs a tween whose steps call `step` on this part, in place of the one that `cor` holds.
    template <class Part>
    void RunTween(Engine::RoutineHandle& cor, TweenTiming timing, const Engine::Curve& curve,
                  void (Part::*step)(const Engine::Curve&, float), Callback onFinish = {}) {
        auto stepAlongCurve = [part = static_cast<Part*>(this), curve, step](float rate) {
            (part->*step)(curve, rate);
        };
        Restart(*this, cor, Velmora::RunTween(std::move(timing), std::move(stepAlongCurve), std::move(onFinish)));
    }

    /// The component that draws the part, which can be asked for before the part's object was ever active.
    template <class Element>
    Element& CachedElement(Engine::Ref<Element>& cache) const {
        if (!cache) {
            cache = GetComponent<Element>();
        }
        return *cache;
    }

    bool hideOnCreate = false;
    Engine::Curve movementCurve;
    Engine::Curve scaleCurve;
    Engine::Curve rotationCurve;

private:
    void RotateFrom(const Engine::Curve& curve, Vec3 start, float idealDeg, float duration, Callback onFinish);

    Vec2 size{0};
    bool isActive = false;
    Vec2 startPos{0};
    Vec2 endPos{0};
    Engine::RoutineHandle movementCor;
    Vec3 startScale{1};
    Vec3 endScale{1};
    Engine::RoutineHandle scaleCor;
    Vec3 startAngle{0};
    Vec3 endAngle{0};
    Engine::RoutineHandle rotationCor;
    float startAlpha = 1;
    float endAlpha = 1;
    Engine::RoutineHandle alphaCor;
};

} // namespace Velmora

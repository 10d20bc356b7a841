#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"

#include <vector>

enum class CameraFunctionType { ZOOM_IN = 0, ZOOM_OUT = 1, SHAKE = 2 };

namespace Engine {
class Camera;
} // namespace Engine

namespace Velmora {

/// A short effect on a camera.
class CameraFunction : public Engine::Component {
public:
    /// The numbers that an effect takes; each subclass says which.
    using Conditions = std::vector<float>;

    static void Describe(Engine::Fields<CameraFunction>& fields);

    CameraFunctionType FunctionType() const { return functionType; }

    void OnCreate() override;
    virtual void PlayAction() {}
    virtual void PlayAction(const Conditions& /*conditions*/) {}
    virtual void StopAction() {}

protected:
    explicit CameraFunction(CameraFunctionType type) : functionType(type) {}

    Engine::Ref<Engine::Camera> targetCamera; ///< The main camera when data names none.

private:
    CameraFunctionType functionType;
};

/// An effect that plays over real time. A new run replaces the one under way.
class CameraAnimationFunction : public CameraFunction {
public:
    static void Describe(Engine::Fields<CameraAnimationFunction>& fields);

    /// The camera stays as it is.
    void StopAction() override { cor.Stop(); }

protected:
    using CameraFunction::CameraFunction;

    /// False, with an error logged, unless there are exactly two.
    static bool AreTwo(const Conditions& conditions);

    void Animate(float duration, std::function<void(float rate)> update);
    virtual void FinishAnimation() {}

private:
    bool useAnimationCurve = false;
    Engine::Curve animationCurve; ///< The animation goes on until this reaches 1.
    Engine::RoutineHandle cor;
};

} // namespace Velmora

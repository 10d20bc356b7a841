#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"

/// The sideways move from one stage of a group to the next, with the interstitial on the way.
class CameraSlider : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraSlider>& fields);

    /// Moves off to the right, calls `onBlindStage` to have the stage swapped, and comes back in from the left.
    /// `duration` is that of each leg. `onFinish` comes shortly before the end, or when the interstitial has closed.
    void Slide(int distance, float duration, Velmora::Callback onBlindStage, Velmora::Callback onFinish);

private:
    void Finish(const Velmora::Callback& onFinish);

    Engine::Curve leftCurve;  ///< Of the leg that leaves.
    Engine::Curve rightCurve; ///< Of the leg that arrives.
    Engine::Ref<Engine::SceneObject> cameraTrans;

    Engine::RoutineHandle waitCor;
};

/// Moves a stage instead of the camera.
class StageSlider : public Engine::Component {
public:
    /// `onFinish` comes shortly before the end.
    void Slide(Engine::Component& targetStage, Engine::Vec3 destination, Velmora::Callback onFinish);
};

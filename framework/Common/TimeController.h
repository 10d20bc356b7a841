#pragma once

#include "framework/Common/SingletonComponent.h"
#include "framework/Common/Tween.h"

namespace Velmora {

/// Slows game time down and speeds it up.
class TimeController : public SingletonComponent<TimeController> {
public:
    static void Describe(Engine::Fields<TimeController>& fields);

    void OnCreate() override;

    void ResetTimeScale() { Apply(baseTimeScale); }
    /// Also stops a fade.
    void UpdateTimeScale(float scale);
    /// Applies its scale again, after somebody else has set the clock's.
    void SyncTimeScale() { Apply(currentTimeScale); }
    /// Never quite stops time.
    void SlowTimeScale(float decrement);
    void RapidTimeScale(float increment) { Apply(currentTimeScale + increment); }

    // Over real seconds.
    void FadeTimer(float endScale, float duration, Callback onFinish = {});
    void FadeTimer(float startScale, float endScale, float duration, Callback onFinish = {});

private:
    void Apply(float scale);

    float baseTimeScale = 1;
    Engine::Curve fadeCurve;
    float currentTimeScale = 1;
    Engine::RoutineHandle fadeCor;
};

} // namespace Velmora

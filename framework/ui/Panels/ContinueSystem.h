#pragma once

#include "engine/core/scene/Component.h"
#include "framework/Common/Tween.h"

/// The countdown of a revival offer. It runs in real time, so also while the game stands still.
class ContinueSystem : public Engine::Component {
public:
    using Callback = Velmora::Callback;

    static void Describe(Engine::Fields<ContinueSystem>& fields);

    /// `countDown` hears the seconds that remain, in every frame.
    void ResistAction(std::function<void(float)> countDown, Callback timeOut, Callback continued, Callback canceled);
    void StartCountDown(float duration);
    void Clear() { timeLimit.reset(); }
    // For the screen's buttons. Each ends the countdown.
    void DoContinue() { Finish(onContinue); }
    void DoCancel() { Finish(onCancel); }

    void OnUpdate() override;

private:
    void Finish(const Callback& outcome);

    std::function<void(float)> onCountDown;
    Callback onTimeOut;
    Callback onContinue;
    Callback onCancel;
    std::optional<double> timeLimit; ///< The real time at which it ends, while it is counting.
};

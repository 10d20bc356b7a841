#pragma once

#include "framework/ui/Parts/ButtonParts.h"

/// Offers to skip the stage for a video. It slides in once the player has tried for a while and a video is ready.
class SkipButton : public Velmora::ButtonParts {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick() override;

    /// While it is active, puts it away and starts the wait again.
    void ResetCountdown();
    void ShowButton();

private:
    void PutAway();
    Engine::Routine CountDown();

    Engine::RoutineHandle countdownCor;
};

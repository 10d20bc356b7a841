#pragma once

#include "game/UI/Buttons/AppealButton.h"

/// A button for a rewarded video. It is grey, with a spinning mark, until a video is ready.
class RewardButton : public Velmora::ButtonParts {
public:
    static void Describe(Engine::Fields<RewardButton>& fields);

    /// False while it waits for a video.
    bool CanShowReward() const { return canShowReward; }

    void OnActivate() override;
    void OnDeactivate() override;

    void StartLoading();
    void OnLoadCompleted();
    /// Makes it unseen and untouchable, but leaves it active.
    void HideButton();

private:
    Engine::Routine WaitForVideo();
    void ShowReady(bool ready);

    Engine::Color onColor{0.6560578f, 0, 1, 1};
    Engine::Color onShadowColor{0.2755907f, 0, 0.5f, 1};
    Engine::Color offColor{0.6415094f, 0.6415094f, 0.6415094f, 1};
    Engine::Color offShadowColor{0.2641509f, 0.2641509f, 0.2641509f, 1};
    Engine::Ref<Engine::SceneObject> loadingIndicatorIcon;
    Engine::Ref<Engine::SceneObject> movieIcon;

    Engine::RoutineHandle loadingCor;
    bool canShowReward = true;
};

class RewardAppealButton : public Appealing<RewardButton> {
public:
    static void Describe(Engine::Fields<RewardAppealButton>& fields) {
        fields.Include<Appealing>().Add("delyDuration", &RewardAppealButton::delyDuration);
    }
};

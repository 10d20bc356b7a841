#pragma once

#include "services/ads/HouseAdView.h"

namespace Services {

/// A house ad over the whole screen. While it is open the game stands still and takes no touches.
class HouseAdCard : public HouseAdView {
public:
    struct Callbacks {
        std::function<void()> clicked{};
        /// Set for a rewarded ad, which may be closed at any time; called when it has been watched to its end.
        /// Any other ad can be closed only after its countdown.
        std::function<void()> rewarded{};
        std::function<void()> closed{};
    };

    static void Describe(Engine::Fields<HouseAdCard>& fields);

    /// Returns why the card could not be opened, or nothing.
    static std::optional<std::string> Open(Callbacks callbacks);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowProgress() const;
    void Close();
    float Duration() const { return callbacks.rewarded ? rewardedSeconds : interstitialSeconds; }
    bool IsOver() const { return age >= Duration(); }

    float interstitialSeconds = 2;
    float rewardedSeconds = 5;
    Engine::Ref<Engine::SceneObject> closeButton;
    Engine::Ref<Engine::SceneObject> countdown;
    Engine::Ref<Engine::Text> secondsLeft;
    Engine::Ref<Engine::Image> ring; ///< Empties as the time runs out.
    Engine::Ref<Engine::SceneObject> swaying;
    Engine::Ref<Engine::SceneObject> turning;
    Engine::Ref<Engine::SceneObject> rewardNote;
    Engine::Ref<Engine::Text> rewardLabel;
    HouseText keepWatchingText;
    HouseText rewardedText;

    Callbacks callbacks;
    float age = 0; ///< Real seconds.
};

} // namespace Services

#pragma once

#include "framework/ui/Panels/UIPanel.h"

#include <string>

class ContinueSystem;

namespace Velmora {

class ImageParts;
class ReviveGauge;

/// Offers, for a few seconds, to go on in return for a rewarded video. It needs a `ContinueSystem` on its object and
/// a `ReviveGauge` below.
class ContinuePanel : public UIPanel {
public:
    static void Describe(Engine::Fields<ContinuePanel>& fields);

    bool CanRevive() const { return canRevive; }
    void SetCanRevive(bool can) { canRevive = can; }
    /// The placement key of the interstitial that is shown when the player declines.
    const std::string& FailureType() const { return failureType; }
    void SetFailureType(std::string_view key) { failureType = key; }

    void OnCreate() override;
    void Activate() override;

    void OnCountDown(float remaining);
    void OnTimeOut();
    void OnContinue() { ShowAds(); }
    void OnCancel();
    void ShowAds();
    void AfterAds();

private:
    int continueTimeLimit = 5;             ///< Seconds.
    Engine::Ref<ImageParts> titleTransfer; ///< The way out, kept back at the start of the offer.
    Engine::Ref<ContinueSystem> continueSystem;
    Engine::Ref<ReviveGauge> reviveGauge;
    bool canRevive = false;
    std::string failureType;
    int prevCount = 0; ///< The last whole second shown.
};

} // namespace Velmora

/*
 * Puts up one placeholder for all full-screen types, remembering the type it was last shown for.
 * The close button hands the hiding to the manager's method for that type instead of hiding the
 * screen itself.
 */
#include "sdk/Ads/UI/DummyAdsScreen.h"

#include "engine/core/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/Ads/AdManager.h"

namespace Zandrix::Ads::UI {

void DummyAdsScreen::OnCreate() {
    Engine::Scene::Instance().KeepAcrossLoads(Owner());
}

void DummyAdsScreen::Show(AdType shownType) {
    type = shownType;
    const auto label = Owner().FindChild("Background/SafeAreaBounds/Title")->GetComponent<Engine::Text>();
    label->SetText(fmt::format("Dummy {} Ad", Engine::EnumName(type)));
    Owner().SetActive(true);
}

// A hide that arrives after another type has taken the screen over leaves that one up.
void DummyAdsScreen::Hide(AdType hiddenType) {
    if (type == hiddenType) {
        Hide();
    }
}

void DummyAdsScreen::OnClickCloseButton() {
    switch (type) {
    case AdType::Interstitial:
        return AdManager::Instance().HideInterstitial();
    case AdType::Rewarded:
        return AdManager::Instance().HideRewardBasedVideo();
    case AdType::AppOpen:
        return AdManager::Instance().HideAppOpen();
    }
}

} // namespace Zandrix::Ads::UI

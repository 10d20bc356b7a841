/*
 * Keeps a circular list of apps to promote and collects the device data that their links need.
 * Init builds the list, picks a random position in it and starts a repeated request for the
 * advertising id. Each later call for the next app moves the position on by one.
 */
#include "sdk/CrossPromotion/CrossPromotionAdManager.h"

#include "engine/core/math/Random.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"

namespace Zandrix::CrossPromotion {

namespace {

constexpr float SecondsBetweenIdRequests = 1;

std::string NameOf(Platform::Os os) {
    switch (os) {
    case Platform::Os::Android:
        return "android";
    case Platform::Os::Ios:
        return "ios";
    default:
        return {};
    }
}

} // namespace

void CrossPromotionAdManager::Describe(Engine::Fields<CrossPromotionAdManager>& fields) {
    fields.Add("presetCrossPromotionAdSettings", &CrossPromotionAdManager::presetCrossPromotionAdSettings);
}

void CrossPromotionAdManager::Init() {
    // The exchange sets the flag and yields its old value, so a second call neither disturbs the
    // turn nor starts a second repetition.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    const Platform::DeviceInfo& device = Engine::CurrentDevice().Info();
    if (presetCrossPromotionAdSettings) {
        // This is a copy, so removing the running app, which should not promote itself, leaves the
        // preset asset as it was.
        availableCrossPromotionAdSettings = presetCrossPromotionAdSettings->settings;
        std::erase_if(availableCrossPromotionAdSettings,
                      [&](const auto& app) { return app.AppIdentifier == device.appId; });
    }
    currentCrossPromotionAdIndex =
        Engine::Random::Shared().Range(0, static_cast<int>(availableCrossPromotionAdSettings.size()));
    platformString = NameOf(device.os);
    loadAdIdCoroutine = DoRepeatedly(ApplicationStatusDetector::Instance(), SecondsBetweenIdRequests,
                                     [this](int) { RequestAdvertisingId(); });
}

void CrossPromotionAdManager::RequestAdvertisingId() {
    const Ads::AdManager& ads = Ads::AdManager::Instance();
    // Before mediation is ready a tick does nothing and leaves the attempt to a later one. The
    // repetition ends only when an id is delivered.
    if (ads.IsInitedAdMediation()) {
        ads.GetAdversitingID([this](const std::string& id) {
            advertisingId = id;
            loadAdIdCoroutine.Stop();
        });
    }
}

std::optional<CrossPromotionAdSetting> CrossPromotionAdManager::GetNextAvailableCrossPromotionAdSetting() {
    // This check also keeps the modulo below from dividing by zero.
    if (availableCrossPromotionAdSettings.empty()) {
        return std::nullopt;
    }
    const int count = static_cast<int>(availableCrossPromotionAdSettings.size());
    // The index moves before it is read: with 3 apps and a start at 2, the turns go 0, 1, 2, 0.
    currentCrossPromotionAdIndex = (currentCrossPromotionAdIndex + 1) % count;
    return availableCrossPromotionAdSettings[currentCrossPromotionAdIndex];
}

} // namespace Zandrix::CrossPromotion

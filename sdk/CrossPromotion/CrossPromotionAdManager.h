#pragma once

#include "engine/core/Routine.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/CrossPromotion/CrossPromotionAdSetting.h"

#include <optional>

namespace Zandrix::CrossPromotion {

/// Takes turns among the maker's other apps, and knows what their tracking links say about this device.
class CrossPromotionAdManager : public SettingsObject<CrossPromotionAdManager> {
public:
    static void Describe(Engine::Fields<CrossPromotionAdManager>& fields);

    /// Only the first call has an effect.
    void Init() override;

    /// None when there is no app to promote. The first of a run is chosen at random.
    std::optional<CrossPromotionAdSetting> GetNextAvailableCrossPromotionAdSetting();

    /// Empty until the ad mediation has started and the platform has answered.
    const std::string& AdvertisingId() const { return advertisingId; }
    /// "android", "ios", or empty.
    const std::string& PlatformString() const { return platformString; }

private:
    void RequestAdvertisingId();

    Engine::Asset<CrossPromotionAdSettings> presetCrossPromotionAdSettings;

    std::vector<CrossPromotionAdSetting> availableCrossPromotionAdSettings;
    int currentCrossPromotionAdIndex = 0;
    std::string advertisingId;
    std::string platformString;
    Engine::RoutineHandle loadAdIdCoroutine;
};

} // namespace Zandrix::CrossPromotion

#pragma once

#include "engine/core/data/Resources.h"
#include "engine/video/VideoClip.h"

#include <string>
#include <vector>

namespace Zandrix::CrossPromotion {

/// One of the maker's apps, as the card promotes it. A link that is empty is not used.
struct CrossPromotionAdSetting {
    /// Whose links count the impressions and clicks.
    enum class TrackingTypeEnum { Tenjin = 0, Adjust = 1 };

    static void Describe(Engine::Fields<CrossPromotionAdSetting>& fields);

    /// By the tracking type; empty for an unknown one.
    std::string ClickLink() const;
    std::string ImpressionLink() const;

    std::string AppTitleText;
    std::string AppIdentifier;
    Engine::Asset<Engine::VideoClip> VideoClip;
    TrackingTypeEnum TrackingType = TrackingTypeEnum::Tenjin;
    std::string IOSClickLink;
    std::string IOSImpressionLink;
    std::string AndroidClickLink; ///< The Android links serve `Tenjin` on every platform.
    std::string AndroidImpressionLink;
    std::string AdjustClickLink;
    std::string AdjustImpressionLink;
};

/// All the apps that may be promoted.
struct CrossPromotionAdSettings {
    static void Describe(Engine::Fields<CrossPromotionAdSettings>& fields) {
        fields.Add("settings", &CrossPromotionAdSettings::settings);
    }

    std::vector<CrossPromotionAdSetting> settings;
};

} // namespace Zandrix::CrossPromotion

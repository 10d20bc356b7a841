/*
 * Registers the fields of a promoted app under their names and chooses its links by tracking type.
 * A new tracking type needs a case in both getters here and one in
 * CrossPromotionAdPlayer::AddLinkParameters.
 */
#include "sdk/CrossPromotion/CrossPromotionAdSetting.h"

namespace Zandrix::CrossPromotion {

void CrossPromotionAdSetting::Describe(Engine::Fields<CrossPromotionAdSetting>& fields) {
    fields.Add("AppTitleText", &CrossPromotionAdSetting::AppTitleText)
        .Add("AppIdentifier", &CrossPromotionAdSetting::AppIdentifier)
        .Add("VideoClip", &CrossPromotionAdSetting::VideoClip)
        .Add("TrackingType", &CrossPromotionAdSetting::TrackingType)
        .Add("IOSClickLink", &CrossPromotionAdSetting::IOSClickLink)
        .Add("IOSImpressionLink", &CrossPromotionAdSetting::IOSImpressionLink)
        .Add("AndroidClickLink", &CrossPromotionAdSetting::AndroidClickLink)
        .Add("AndroidImpressionLink", &CrossPromotionAdSetting::AndroidImpressionLink)
        .Add("AdjustClickLink", &CrossPromotionAdSetting::AdjustClickLink)
        .Add("AdjustImpressionLink", &CrossPromotionAdSetting::AdjustImpressionLink);
}

std::string CrossPromotionAdSetting::ClickLink() const {
    switch (TrackingType) {
    case TrackingTypeEnum::Tenjin:
        return AndroidClickLink;
    case TrackingTypeEnum::Adjust:
        return AdjustClickLink;
    }
    // Reached when the field holds a number outside the enum, such as 2. The empty text then means
    // "no link" to the card, which sets no click handler.
    return {};
}

// Chosen independently of the click link, so an app with an empty impression link can still be
// opened by a press.
std::string CrossPromotionAdSetting::ImpressionLink() const {
    switch (TrackingType) {
    case TrackingTypeEnum::Tenjin:
        return AndroidImpressionLink;
    case TrackingTypeEnum::Adjust:
        return AdjustImpressionLink;
    }
    return {};
}

} // namespace Zandrix::CrossPromotion

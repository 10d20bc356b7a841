#pragma once

#include "engine/core/scene/Component.h"
#include "sdk/CrossPromotion/CrossPromotionAdSetting.h"

namespace Zandrix::CrossPromotion {

/// The card that plays a clip of another of the maker's apps, and leads to that app when pressed.
class CrossPromotionAdPlayer : public Engine::Component {
public:
    static void Describe(Engine::Fields<CrossPromotionAdPlayer>& fields) {
        fields.Add("playOnStart", &CrossPromotionAdPlayer::playOnStart);
    }

    /// Shows the next app, or hides the card when there is none.
    void Play();
    void Show();
    /// Leaves the object active.
    void Hide();

    /// Appends what the setting's tracking service wants to know about this app and device.
    static std::string AddLinkParameters(const std::string& link, const CrossPromotionAdSetting& setting);
    /// Fetches `uri` and logs the answer.
    static Engine::Routine GetRequest(std::string uri);

private:
    void OnStart() override;

    template <class T>
    Engine::Ref<T> Part(std::string_view path) const;
    void SetShown(bool shown) const;
    void ReportImpression(const CrossPromotionAdSetting& setting);
    static void OpenClickLink(const std::string& link, const CrossPromotionAdSetting& setting);

    bool playOnStart = true;
};

} // namespace Zandrix::CrossPromotion

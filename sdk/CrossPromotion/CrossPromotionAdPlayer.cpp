/*
 * Runs the card from choosing an app to counting its impression and click. Play takes the next app
 * from CrossPromotionAdManager, sets the title, rewires the button and hands the clip to
 * PromoVideoView, which calls back once the clip runs. That callback requests the impression link
 * in the background, while a press opens the click link on the device; an analytics event follows
 * each. The card relies on its children standing at the fixed paths and on a CanvasGroup of its
 * own.
 */
#include "sdk/CrossPromotion/CrossPromotionAdPlayer.h"

#include "engine/net/Http.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Button.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/CrossPromotion/CrossPromotionAdManager.h"
#include "sdk/CrossPromotion/PromoVideoView.h"

namespace Zandrix::CrossPromotion {

namespace {

namespace Keys = Analytics::DefaultEventKeys;

constexpr std::string_view ButtonPath = "SafeArea/CrossPromotionAdButton";
constexpr std::string_view VideoPath = "SafeArea/CrossPromotionAdButton/Middle/CrossPromotionAd";
constexpr std::string_view TitlePath = "SafeArea/CrossPromotionAdButton/Bottom/TitleLabel";

/// What is done in the editor must not count for anybody's campaign.
bool SkipsRequest(const std::string& link) {
    const bool isEditor = Engine::CurrentDevice().Info().isEditor;
    if (isEditor) {
        Engine::Log::Info("skipped sending request for {}", link);
    }
    return isEditor;
}

// The event carries the app's identifier and the clip's name, which is empty when the setting has
// no clip.
void Send(const Analytics::EventKey<std::string, std::string>& key, const CrossPromotionAdSetting& setting) {
    Analytics::AnalyticsManager::Instance().SendEvent(key, setting.AppIdentifier,
                                                      setting.VideoClip ? setting.VideoClip->Name() : "");
}

} // namespace

template <class T>
Engine::Ref<T> CrossPromotionAdPlayer::Part(std::string_view path) const {
    // The part is looked up on each call and not kept, so renaming or moving a child means
    // changing the path constants too.
    return Owner().FindChild(path)->GetComponent<T>();
}

void CrossPromotionAdPlayer::OnStart() {
    if (playOnStart) {
        Play();
    }
}

void CrossPromotionAdPlayer::Show() {
    // Hide does not deactivate the object, but it may have been inactive for another reason, and
    // alpha alone would not bring it back.
    Owner().SetActive(true);
    SetShown(true);
}

void CrossPromotionAdPlayer::Hide() {
    SetShown(false);
}

void CrossPromotionAdPlayer::SetShown(bool shown) const {
    const auto group = GetComponent<Engine::CanvasGroup>();
    // The three values change together: with alpha alone at 0, an invisible card would still take
    // presses and block what lies behind it.
    group->SetAlpha(shown ? 1 : 0);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void CrossPromotionAdPlayer::Play() {
    Show();
    const auto next = CrossPromotionAdManager::Instance().GetNextAvailableCrossPromotionAdSetting();
    if (!next) {
        Engine::Log::Warning("no cross-promotion-ad available");
        Hide();
        return;
    }
    const CrossPromotionAdSetting& setting = *next;
    Part<Engine::Text>(TitlePath)->SetText(setting.AppTitleText);

    Engine::Event<>& onClick = Part<Engine::Button>(ButtonPath)->onClick;
    // Play can run again on the same card, so the former app's handler must go first, or one press
    // would open both links. When the new app has no click link, the button is left without a
    // handler.
    onClick.Clear();
    if (const std::string link = setting.ClickLink(); !link.empty()) {
        // The parameters are filled in now and stored with the handler, so an advertising id that
        // arrives later is not in this link. The impression link is built only when the clip
        // starts.
        onClick.Subscribe([setting, link = AddLinkParameters(link, setting)] { OpenClickLink(link, setting); });
    }
    // The setting is captured by value because `next` is gone by the time the clip is ready.
    Part<PromoVideoView>(VideoPath)->Play(setting.VideoClip,
                                          Engine::Tied(*this, [this, setting] { ReportImpression(setting); }));
}

void CrossPromotionAdPlayer::ReportImpression(const CrossPromotionAdSetting& setting) {
    Engine::Log::Info("cross-promotion-ad for {} shown", setting.AppTitleText);
    // Without an impression link the analytics event is left out as well, not just the request.
    if (setting.ImpressionLink().empty()) {
        return;
    }
    const std::string link = AddLinkParameters(setting.ImpressionLink(), setting);
    if (!SkipsRequest(link)) {
        StartRoutine(GetRequest(link));
        Send(Keys::StartCrossPromotionAdKey, setting);
    }
}

void CrossPromotionAdPlayer::OpenClickLink(const std::string& link, const CrossPromotionAdSetting& setting) {
    Engine::Log::Info("cross-promotion-ad for {} clicked", setting.AppTitleText);
    if (!SkipsRequest(link)) {
        Engine::CurrentDevice().OpenLink(link);
        Send(Keys::ClickCrossPromotionAdKey, setting);
    }
}

std::string CrossPromotionAdPlayer::AddLinkParameters(const std::string& link, const CrossPromotionAdSetting& setting) {
    const CrossPromotionAdManager& manager = CrossPromotionAdManager::Instance();
    const std::string appId = Engine::PercentEncode(Engine::CurrentDevice().Info().appId);
    const std::string platform = Engine::PercentEncode(manager.PlatformString());
    switch (setting.TrackingType) {
    case CrossPromotionAdSetting::TrackingTypeEnum::Adjust:
        // The parameters start with "?", so the configured link must not bring a query of its own.
        // For the app "com.x.y" on Android, the link gains "?campaign=com.x.y&adgroup=android".
        return fmt::format("{}?campaign={}&adgroup={}", link, appId, platform);
    case CrossPromotionAdSetting::TrackingTypeEnum::Tenjin:
        // Until the manager has an advertising id, its parameter is sent with an empty value.
        return fmt::format("{}?advertising_id={}&bundle_id={}&platform={}", link,
                           Engine::PercentEncode(manager.AdvertisingId()), appId, platform);
    }
    return link;
}

// `uri` is taken by value so that the coroutine owns its text while suspended; the caller's string
// is gone by then.
Engine::Routine CrossPromotionAdPlayer::GetRequest(std::string uri) {
    Engine::HttpResponse response;
    co_await Engine::HttpGet(uri, response);
    // Only a connection error is logged as a failure; any other result goes to the branch that
    // logs the body.
    if (response.result == Engine::HttpResult::ConnectionError) {
        Engine::Log::Info("Error While Sending: {}", response.error);
    } else {
        Engine::Log::Info("Received: {}", response.body);
    }
}

} // namespace Zandrix::CrossPromotion

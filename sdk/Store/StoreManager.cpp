/*
 * Opens links for the app and compares its version with a remotely configured minimum. Terms,
 * privacy policy, mail and store page all go through `OpenURL`, so the handling of app-open ads
 * there covers each of them. `CheckMinAppVersion` takes a path of its own: it waits a frame,
 * fetches the remote configuration and, once that is activated, lets `DemandUpdateIfTooOld` do
 * nothing, log or show the update dialog.
 */
#include "sdk/Store/StoreManager.h"

#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"
#include "sdk/UI/Dialogs/TopDialogsManager.h"

namespace Zandrix::Store {

namespace {

using RemoteConfig::RemoteConfigManager;

constexpr std::size_t FewestVersionParts = 2;
constexpr std::size_t MostVersionParts = 4;

const Platform::DeviceInfo& Info() {
    return Engine::CurrentDevice().Info();
}

std::optional<Version> ReadAppVersion(std::string_view text) {
    std::optional<Version> version = ParseVersion(text);
    // Two to four parts are accepted: "1.2" passes, while "3" and "1.2.3.4.5" are logged and give
    // nothing.
    if (!version || version->size() < FewestVersionParts || version->size() > MostVersionParts) {
        Engine::Log::Warning("CheckMinAppVersion: \"{}\" is not a version number; \"{}\" is ignored.", text,
                             StoreManager::ForcedMinAppVersionKey);
        return std::nullopt;
    }
    return version;
}

void DemandUpdateIfTooOld() {
    const std::string min = RemoteConfigManager::Instance().GetString(StoreManager::ForcedMinAppVersionKey);
    Engine::Log::Info("CheckMinAppVersion: current: {0}, min: {1}", Info().appVersion, min);
    // No minimum is configured. Leaving before the parsing avoids a warning about an empty
    // version.
    if (min.empty()) {
        return;
    }
    const std::optional<Version> installed = ReadAppVersion(Info().appVersion);
    const std::optional<Version> required = ReadAppVersion(min);
    // An unreadable version on either side never demands an update, and an installed version equal
    // to the minimum is new enough. With 1.4.0 installed and 1.5.0 required, the code goes on.
    if (!installed || !required || *installed >= *required) {
        return;
    }
    // Development builds and the editor only log, so that work on the app is not stopped by a
    // dialog without a way to close it.
    if (!PlatformUtility::IsDevelopmentBuild() && !Info().isEditor) {
        UI::TopDialogsManager::Instance().ShowUpdateDialog();
    } else {
        Engine::Log::Info(
            "Firebase RemoteConfig \"{0}\" の値に従い、実機の Release ビルドではアプリ更新のダイアログが表示されます。",
            StoreManager::ForcedMinAppVersionKey);
    }
}

} // namespace

void StoreManager::Describe(Engine::Fields<StoreManager>& fields) {
    fields.Add("appIconSprite", &StoreManager::appIconSprite)
        .Add("appStoreId", &StoreManager::appStoreId)
        .Add("TermsURL", &StoreManager::TermsURL)
        .Add("PrivacyPolicyURL", &StoreManager::PrivacyPolicyURL)
        .Add("DefaultEmailAdress", &StoreManager::DefaultEmailAdress);
}

void StoreManager::OpenURL(const std::string& url) {
    // Set before the link takes the user out of the app, as the ad would come on the return.
    // Without an ad manager there is nothing to tell.
    if (Ads::AdManager::Exists()) {
        Ads::AdManager::Instance().SetSkipsAppOpenAdsOnce(true);
    }
    Engine::CurrentDevice().OpenLink(url);
}

void StoreManager::OpenTermsOfService() {
    OpenURL(Instance().TermsURL);
}

void StoreManager::OpenPrivacyPolicy() {
    OpenURL(Instance().PrivacyPolicyURL);
}

std::string StoreManager::GetEmailAdress() {
    // The pattern is a setting, not a constant, so fmt can check it only at run time; a malformed
    // one throws `fmt::format_error` here.
    return fmt::format(fmt::runtime(Instance().DefaultEmailAdress), Info().appId);
}

void StoreManager::OpenMailer(const std::string& subject, const std::string& body) {
    // Subject and body are encoded because a space or an "&" in them, from the app's name for
    // instance, would otherwise break up the query.
    OpenURL(fmt::format("mailto:{0}?subject={1}&body={2}", GetEmailAdress(), Engine::PercentEncode(subject),
                        Engine::PercentEncode(body)));
}

void StoreManager::Init() {
    isInitialized = true;
}

void StoreManager::OpenStorePage() const {
    OpenURL(fmt::format("market://details?id={0}", Info().appId));
}

void StoreManager::OpenReviewPage() const {
    OpenStorePage();
}

void StoreManager::CheckMinAppVersion() const {
    // The version is compared only in the fetch's callback, so this method returns before any
    // dialog can appear.
    DoOnNextFrame(ApplicationStatusDetector::Instance(), [] {
        RemoteConfigManager::Instance().FetchAsyncAndActivateFetched([](bool activated) {
            if (activated) {
                DemandUpdateIfTooOld();
            }
        });
    });
}

} // namespace Zandrix::Store

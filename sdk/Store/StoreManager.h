#pragma once

#include "engine/core/data/Resources.h"
#include "sdk/Common/SettingsObject.h"

#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Zandrix::Store {

/// Opens the pages that belong to the app, and checks that this version of it may still be played.
class StoreManager : public SettingsObject<StoreManager> {
public:
    static constexpr std::string_view ForcedMinAppVersionKey = "forced_min_app_version";

    static void Describe(Engine::Fields<StoreManager>& fields);

    /// Leaves the app for the link. No app-open ad greets the user on the way back.
    static void OpenURL(const std::string& url);
    static void OpenTermsOfService();
    static void OpenPrivacyPolicy();
    /// Where feedback on this app goes.
    static std::string GetEmailAdress();
    static void OpenMailer(const std::string& subject, const std::string& body);

    void Init() override;

    void OpenStorePage() const;
    void OpenReviewPage() const;
    /// Shows the update dialog when remote configuration asks for a newer version than this one.
    void CheckMinAppVersion() const;

    const Engine::Asset<Engine::Sprite>& GetAppIconSprite() const { return appIconSprite; }

private:
    Engine::Asset<Engine::Sprite> appIconSprite;
    int appStoreId = 0; ///< For a store that knows apps by number.
    std::string TermsURL = "https://example.com/terms";
    std::string PrivacyPolicyURL = "https://example.com/privacy";
    std::string DefaultEmailAdress = "feedback+{0}@example.com"; ///< "{0}" stands for the app's identifier.
};

} // namespace Zandrix::Store

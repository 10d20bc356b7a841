/*
 * Starts the SDK's managers in a fixed order and leaves the rest to callbacks. User data,
 * attribution and consent come first, then the optional modules, then the login. When consent is
 * settled, analytics is activated, and the advertising chain runs from remote config through
 * mediation to the ad units. The check of the minimum app version ends both paths, with or without
 * advertising.
 */
#include "sdk/Common/RuntimeInitializer.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/AdjustEventManager.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Consent/ConsentManager.h"
#include "sdk/CrossPromotion/CrossPromotionAdManager.h"
#include "sdk/Notification/NotificationManager.h"
#include "sdk/Notification/ReengagementNotificationManager.h"
#include "sdk/Store/StoreManager.h"
#include "sdk/User/UserDataManager.h"

#include <clocale>

namespace Zandrix::RuntimeInitializer {

using Ads::AdManager;

namespace {

struct StartUp {
    bool isNewLogin = false;
};

/// A settings object initialises itself on first use.
template <class Manager>
void InitIfShipped() {
    // Exists() has to be asked first, because Instance() would create the manager with default
    // settings even without its asset.
    if (Manager::Exists()) {
        Manager::Instance();
    }
}

void CheckMinAppVersion() {
    Store::StoreManager::Instance().CheckMinAppVersion();
}

void StartAdMediation() {
    // The result is ignored, so a failed mediation start still leads to the ad units and the
    // version check.
    AdManager::Instance().InitAdMediation([](bool /*success*/) {
        AdManager::Instance().InitAdUnits();
        CheckMinAppVersion();
    });
}

void OnConsentSettled() {
    Analytics::AnalyticsManager::Instance().Activate(true);
    if (AdManager::Exists()) {
        // The next step is handed over as a callback, so that mediation starts after the remote
        // config step and not beside it.
        AdManager::Instance().FetchAndApplyRemoteConfigForAdUnitLoading(StartAdMediation);
    } else {
        CheckMinAppVersion();
    }
}

} // namespace

void InitializeBeforeSceneLoad() {
    // Whatever a library has set, numbers and dates are written the same in every country.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        PlatformUtility::ActivateNativeDebugger();
    }

    User::UserDataManager::Instance().Init();
    Analytics::AdjustEventManager::Instance().Init();
    Consent::ConsentManager::Instance().Activate(OnConsentSettled);
    InitIfShipped<Notification::NotificationManager>();
    InitIfShipped<Notification::ReengagementNotificationManager>();
    InitIfShipped<CrossPromotion::CrossPromotionAdManager>();
    // Kept for the whole run, so that IsNewLogin() can be asked repeatedly without another login.
    // Until this line it gives false.
    Engine::AppLocal<StartUp>().isNewLogin = User::UserDataManager::Instance().Login();
}

bool IsNewLogin() {
    return Engine::AppLocal<StartUp>().isNewLogin;
}

} // namespace Zandrix::RuntimeInitializer

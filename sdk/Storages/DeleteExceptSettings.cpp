// Kept apart from the rest of the preferences, which know nothing of the managers that stand on them.
#include "sdk/Storages/EncryptedPrefs.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/AdjustEventManager.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Consent/ConsentManager.h"
#include "sdk/SkinSelector/SkinManager.h"
#include "sdk/Store/RateManager.h"
#include "sdk/User/Achievements/AchievementManager.h"
#include "sdk/User/UserDataManager.h"

namespace Zandrix::IOUtility::EncryptedPrefs {

namespace {

template <class... Managers>
void DeleteAllExceptRecordsOf() {
    // Each is reached before the deletion: one that is used for the first time has yet to load its record.
    auto& analytics = Analytics::AnalyticsManager::Instance();
    ((Managers::Exists() ? void(Managers::Instance()) : void()), ...);

    DeleteAll();

    analytics.SaveData();
    ((Managers::Exists() ? Managers::Instance().SaveData() : void()), ...);
}

} // namespace

void DeleteExceptSettings() {
    DeleteAllExceptRecordsOf<Analytics::AdjustEventManager, Consent::ConsentManager, User::UserDataManager,
                             User::AchievementManager, User::SkinManager, Ads::AdManager, Store::Rate::RateManager>();
}

} // namespace Zandrix::IOUtility::EncryptedPrefs

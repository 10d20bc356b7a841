/*
 * Loads the list of achievements from settings and the keys of the unlocked ones from encrypted
 * storage, then keeps the two in step. Init must run before the checks, or earlier unlocks would
 * count as new. Checks and purchases both end in UnlockAchievement, which marks, records,
 * announces and saves.
 */
#include "sdk/User/Achievements/AchievementManager.h"

#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/User/Achievements/Achievement.h"
#include "sdk/User/Achievements/AchievementWrapper.h"
#include "sdk/User/Achievements/PayCoinAchievement.h"
#include "sdk/User/UserDataManager.h"

#include <algorithm>

namespace Zandrix::User {

// Chooses the class by the fields present, testing "itemName" first; an entry with neither field
// is a plain Achievement. A string is taken as a file name, and the content of that file goes
// through the same choice.
void AchievementManager::Entry::Read(const Engine::Reader& reader) {
    if (reader.IsString()) {
        Read(Engine::Resources::ReadJson(reader.AsString()));
    } else if (reader.Find("itemName")) {
        achievement = std::make_shared<PayCoinAchievement>(reader.As<PayCoinAchievement>());
    } else if (reader.Find("NewAchievement")) {
        achievement = std::make_shared<AchievementWrapper>(reader.As<AchievementWrapper>());
    } else {
        achievement = std::make_shared<Achievement>(reader.As<Achievement>());
    }
}

void AchievementManager::Describe(Engine::Fields<AchievementManager>& fields) {
    fields.Add("achievements", &AchievementManager::achievements);
}

void AchievementManager::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    // If nothing can be loaded, the present data is kept.
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<AchievementData>(AchievementDataKey).value_or(data);
    ApplyData();
}

void AchievementManager::UnlockAchievement(const std::vector<AchievementBase*>& list) {
    bool hasUnlocked = false;
    for (AchievementBase* achievement : list) {
        if (achievement->IsUnlocked()) {
            continue;
        }
        hasUnlocked = true;
        achievement->SetUnlocked(true);
        // Marked and recorded before the event, so a handler that asks IsUnlocked for this key
        // already gets true.
        data.unlockedAchievementKeys.push_back(achievement->Key());
        OnAchievementUnlocked.Raise(*achievement);
        Analytics::AnalyticsManager::Instance().SendEvent(Analytics::DefaultEventKeys::UnlockAchievementKey,
                                                          achievement->Key());
    }
    // One save for the whole list, after all handlers have run, and none if nothing was new.
    if (hasUnlocked) {
        SaveData();
    }
}

bool AchievementManager::TryPurchaseAchievement(PayCoinAchievement& item) {
    // The order matters: coins are spent only once the item is known to be locked. Value() serves
    // as the amount to pay.
    if (!item.IsUnlocked() && UserDataManager::Instance().SpendVirtualCoin(item.Coin(), item.Value())) {
        UnlockAchievement({&item});
    }
    return item.IsUnlocked();
}

bool AchievementManager::IsUnlocked(std::string_view key) const {
    return std::ranges::find(data.unlockedAchievementKeys, key) != data.unlockedAchievementKeys.end();
}

AchievementBase* AchievementManager::Find(std::string_view key) const {
    // If two entries share a key, the first one listed is found.
    const auto found =
        std::ranges::find(achievements, key, [](const Entry& entry) { return entry.achievement->Key(); });
    return found != achievements.end() ? found->achievement.get() : nullptr;
}

void AchievementManager::SaveData() const {
    IOUtility::EncryptedPrefs::SaveEncryptedObject(AchievementDataKey, data);
}

// Clears the stored copy and the one in memory; ApplyData then finds no keys and locks every
// entry, without raising events.
void AchievementManager::ResetData() {
    IOUtility::EncryptedPrefs::DeleteEncryptedKey(AchievementDataKey);
    data = {};
    ApplyData();
}

void AchievementManager::Check(bool ofLogins) {
    std::vector<AchievementBase*> completed;
    for (const Entry& entry : achievements) {
        // Entries that are not an Achievement, such as those bought with coins, fail the cast and
        // are passed over.
        auto* achievement = dynamic_cast<Achievement*>(entry.achievement.get());
        if (achievement && achievement->CountsLogins() == ofLogins && achievement->IsCompleted()) {
            completed.push_back(achievement);
        }
    }
    // Unlocked together after the loop, so every condition is tested before any handler can change
    // the counts, and the data is saved once.
    UnlockAchievement(completed);
}

// Sets the flag both ways, so it locks as well as unlocks. Saved keys that match no entry stay in
// the data.
void AchievementManager::ApplyData() {
    for (const Entry& entry : achievements) {
        entry.achievement->SetUnlocked(IsUnlocked(entry.achievement->Key()));
    }
}

} // namespace Zandrix::User

/*
 * Counts progress per achievement in a key-value store and reports the moment the target is
 * reached. Whether something is unlocked is not stored but follows from progress and target, so
 * raising a target can lock it again. The ordered manager adds a sorted list on top and directs
 * progress to the first locked step of a group.
 */
#include "sdk/User/Achievements/AchievementSystem.h"

#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"

#include <algorithm>

namespace Zandrix::User::AchievementSystem {

void Achievement::Describe(Engine::Fields<Achievement>& fields) {
    fields.Add("group", &Achievement::group)
        .Add("key", &Achievement::key)
        .Add("description", &Achievement::description)
        .Add("target", &Achievement::target);
}

AchievementManager::AchievementManager(std::string_view name)
    : store(Storages::KeyValueStore::Get(fmt::format("{}{}", StorePrefix, name))) {}

bool AchievementManager::AddProgress(const Achievement& achievement, int amount) {
    if (amount < 1 || IsUnlocked(achievement)) {
        return false;
    }
    const int progress = Progress(achievement);
    // Caps at the target: at 8 of 10, an amount of 5 adds min(5, 2) = 2. Limiting the amount and
    // not the sum keeps a huge amount from overflowing.
    store.Set(achievement.StorageKey(), progress + std::min(amount, achievement.target - progress));
    store.Save();
    if (!IsUnlocked(achievement)) {
        return false;
    }
    Analytics::AnalyticsManager::Instance().SendEvent(Analytics::DefaultEventKeys::UnlockGroupAchievementKey,
                                                      achievement.group, achievement.key);
    return true;
}

OrderedAchievementManager::OrderedAchievementManager(std::vector<OrderedAchievement> achievements,
                                                     std::string_view name)
    : AchievementManager(fmt::format("{}{}", NamePart, name)), achievements(std::move(achievements)) {
    // The parameter of the same name has been moved from, so this-> is needed to reach the member.
    // Steps of equal order keep the sequence in which they were given.
    std::ranges::stable_sort(this->achievements, {}, &OrderedAchievement::order);
}

// Relies on the sorted list. The list does not change after construction, so the pointer stays
// good as long as the manager lives.
const OrderedAchievement* OrderedAchievementManager::Next(std::string_view group) const {
    const auto found = std::ranges::find_if(achievements, [&](const Achievement& achievement) {
        return achievement.group == group && !IsUnlocked(achievement);
    });
    return found != achievements.end() ? &*found : nullptr;
}

bool OrderedAchievementManager::AddProgress(std::string_view group, int amount) {
    const OrderedAchievement* next = Next(group);
    // An amount beyond the step's target is dropped and not carried to the next step. The base is
    // named because this overload hides its AddProgress.
    return next && AchievementManager::AddProgress(*next, amount);
}

} // namespace Zandrix::User::AchievementSystem

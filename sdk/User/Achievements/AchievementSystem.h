#pragma once

#include "sdk/Storages/KeyValueStore.h"

#include <string>
#include <string_view>
#include <vector>

/// Achievements that the game advances itself, each known by a group and a key.
namespace Zandrix::User::AchievementSystem {

/// What an achievement asks for. How far the player has come is kept by a manager.
struct Achievement {
    static void Describe(Engine::Fields<Achievement>& fields);

    /// What its progress is stored under.
    std::string StorageKey() const { return fmt::format("{}_{}", group, key); }

    std::string group;
    std::string key;
    std::string description{};
    int target = 1; ///< The progress that unlocks it.
};

/// One step of a group whose achievements unlock one after another.
struct OrderedAchievement : Achievement {
    int order = 0; ///< Lower ones come first.
};

/// Keeps the progress of achievements in a key-value store of its own.
class AchievementManager {
public:
    static constexpr std::string_view StorePrefix = "__PellucorAchievement.";

    explicit AchievementManager(std::string_view name);

    int Progress(const Achievement& achievement) const { return store.GetInt(achievement.StorageKey()); }
    bool IsUnlocked(const Achievement& achievement) const { return Progress(achievement) >= achievement.target; }

    /// Saves the progress. True, and reported to analytics, when this call unlocks it; after that nothing changes.
    bool AddProgress(const Achievement& achievement, int amount = 1);
    void ResetData() { store.RemoveAll(); }

private:
    Storages::KeyValueStore& store;
};

/// Gives progress only to the first achievement of a group that is still locked.
class OrderedAchievementManager : public AchievementManager {
public:
    static constexpr std::string_view NamePart = "Ordered";

    explicit OrderedAchievementManager(std::vector<OrderedAchievement> achievements, std::string_view name = {});

    /// Null when the whole group is unlocked.
    const OrderedAchievement* Next(std::string_view group) const;
    /// True when it unlocks the group's next achievement.
    bool AddProgress(std::string_view group, int amount = 1);

private:
    std::vector<OrderedAchievement> achievements;
};

} // namespace Zandrix::User::AchievementSystem

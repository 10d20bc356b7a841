#pragma once

#include "sdk/User/Achievements/AchievementBase.h"
#include "sdk/User/Achievements/AchievementSystem.h"

namespace Zandrix::User {

/// Presents an achievement of the keyed store as a threshold achievement, so that a skin can wait for it.
class AchievementWrapper : public AchievementBase {
public:
    static void Describe(Engine::Fields<AchievementWrapper>& fields) {
        fields.Add("manager", &AchievementWrapper::manager).Add("NewAchievement", &AchievementWrapper::newAchievement);
    }

    void OnLoaded(const Engine::Reader& /*reader*/) {
        key = newAchievement.StorageKey();
        howToUnlockText = newAchievement.description;
        value = newAchievement.target;
    }

    const AchievementSystem::Achievement& NewAchievement() const { return newAchievement; }

    bool IsUnlocked() const override { return CurrentValue() >= value; }
    /// Its own manager unlocks it.
    bool IsCompleted() const override { return false; }

private:
    std::int64_t CurrentValue() const override {
        return AchievementSystem::AchievementManager(manager).Progress(newAchievement);
    }

    std::string manager; ///< The name of the manager that keeps its progress.
    AchievementSystem::Achievement newAchievement;
};

} // namespace Zandrix::User

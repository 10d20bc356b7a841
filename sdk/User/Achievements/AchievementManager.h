#pragma once

#include "engine/core/Event.h"
#include "sdk/Common/SettingsObject.h"
#include "sdk/User/Achievements/AchievementBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::User {

class PayCoinAchievement;

/// Unlocks the achievements that its settings list, and remembers them. With none listed it does nothing.
class AchievementManager : public SettingsObject<AchievementManager> {
public:
    static constexpr std::string_view AchievementDataKey = "AchievementDataKey";

    static void Describe(Engine::Fields<AchievementManager>& fields);

    Engine::Event<const AchievementBase&> OnAchievementUnlocked;

    void Init() override;

    void CheckLoginAchievements() { Check(true); }
    void CheckGameAchievements() { Check(false); }
    /// Passes over those that are unlocked already.
    void UnlockAchievement(const std::vector<AchievementBase*>& list);
    /// False when the coins do not suffice. What the player owns already is not paid for again.
    bool TryPurchaseAchievement(PayCoinAchievement& item);

    bool IsUnlocked(std::string_view key) const;
    /// Null when the settings list none with that key.
    AchievementBase* Find(std::string_view key) const;

    void SaveData() const;
    /// Locks them all.
    void ResetData();

private:
    /// In data: an achievement of any class, or the name of a file that holds one. Its fields tell the class.
    struct Entry {
        void Read(const Engine::Reader& reader);

        std::shared_ptr<AchievementBase> achievement;
    };

    struct AchievementData {
        static void Describe(Engine::Fields<AchievementData>& fields) {
            fields.Add("UnlockedAchievementKeys", &AchievementData::unlockedAchievementKeys);
        }

        std::vector<std::string> unlockedAchievementKeys;
    };

    void Check(bool ofLogins);
    void ApplyData();

    std::vector<Entry> achievements;
    AchievementData data;
};

} // namespace Zandrix::User

#pragma once

#include "engine/core/data/Fields.h"

#include <cstdint>
#include <string>

namespace Zandrix::User {

/// Something that the player unlocks once, by bringing a count to a threshold.
class AchievementBase {
public:
    static void Describe(Engine::Fields<AchievementBase>& fields);

    virtual ~AchievementBase() = default;

    /// What it is stored and reported as. Made from its condition unless the settings give one.
    const std::string& Key() const { return key; }
    /// Tells the player how to unlock it.
    virtual std::string Description() const { return howToUnlockText; }
    const std::string& ParamName() const { return paramName; }
    /// The threshold.
    int Value() const { return value; }

    virtual bool IsUnlocked() const { return isUnlocked; }
    void SetUnlocked(bool unlocked) { isUnlocked = unlocked; }
    /// Whether its condition holds now.
    virtual bool IsCompleted() const = 0;

    /// In 0..1.
    float ProgressRatio() const;
    /// "3/10"
    std::string RatioText() const;

protected:
    virtual std::int64_t CurrentValue() const = 0;

    std::string key;
    std::string paramName;
    std::string howToUnlockText;
    int value = 0;

private:
    bool isUnlocked = false;
};

} // namespace Zandrix::User

/*
 * Holds the settings that all achievements share and turns the subclass's CurrentValue into
 * progress for display.
 */
#include "sdk/User/Achievements/AchievementBase.h"

#include <fmt/core.h>

namespace Zandrix::User {

void AchievementBase::Describe(Engine::Fields<AchievementBase>& fields) {
    fields.Add("key", &AchievementBase::key)
        .Add("paramName", &AchievementBase::paramName)
        .Add("howToUnlockText", &AchievementBase::howToUnlockText)
        .Add("value", &AchievementBase::value);
}

float AchievementBase::ProgressRatio() const {
    // Stays full even if the count drops later, as a run of consecutive days can.
    if (IsUnlocked()) {
        return 1;
    }
    // 3 of 10 gives 0.3 and 12 of 10 is held at 1; a threshold of 0 or less gives 0 instead of
    // dividing.
    return value > 0 ? Engine::Clamp01(static_cast<float>(CurrentValue()) / static_cast<float>(value)) : 0;
}

std::string AchievementBase::RatioText() const {
    return fmt::format("{}/{}", CurrentValue(), value);
}

} // namespace Zandrix::User

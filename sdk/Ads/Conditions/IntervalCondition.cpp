/*
 * Supplies the elapsed times that the interval conditions compare. Three come from the user data
 * or the ad manager, and the time since the start comes from the engine clock.
 */
#include "sdk/Ads/Conditions/IntervalCondition.h"

#include "engine/core/Time.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/User/UserDataManager.h"

#include <fmt/core.h>

namespace Zandrix::Conditions {

std::string IntervalCondition::ToString() const {
    return fmt::format("[IntervalCondition{}{}]", Calculator::ToMarkString(compare), span.ToString());
}

TimeSpan IntervalFromInstallCondition::Observe() const {
    return User::UserDataManager::Instance().GetTimeSpanFromInstall();
}

TimeSpan IntervalFromLastInterstitialAdCondition::Observe() const {
    return Ads::AdManager::Instance().GetTimeSpanFromLastInterstitial();
}

TimeSpan IntervalFromLastRewardAdSuccessCondition::Observe() const {
    return Ads::AdManager::Instance().GetTimeSpanFromLastRewardSuccess();
}

TimeSpan IntervalFromOpenCondition::Observe() const {
    // `TimeSpan` counts whole ticks, so seconds with a fraction do not convert implicitly. `round`
    // takes the nearest tick, and a tie goes to the even one.
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(Engine::Time::Now()));
}

} // namespace Zandrix::Conditions

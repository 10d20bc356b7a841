/*
 * Reads the game counts that the count conditions compare, asking the user data and the ad manager
 * afresh at each test.
 */
#include "sdk/Ads/Conditions/CountCondition.h"

#include "sdk/Ads/AdManager.h"
#include "sdk/User/UserDataManager.h"

#include <fmt/core.h>

namespace Zandrix::Conditions {

// The text leaves out which count is observed, so the three kinds print alike for the same
// comparison and number.
std::string CountCondition::ToString() const {
    return fmt::format("[CountCondition{}{}]", Calculator::ToMarkString(compare), count);
}

int PlayCountFromInstallCondition::Observe() const {
    return User::UserDataManager::Instance().GetTotalGames();
}

int PlayCountFromLastInterstitialAdCondition::Observe() const {
    // With 12 games in total and 9 when the last interstitial closed, this gives 3.
    return User::UserDataManager::Instance().GetTotalGames() -
           Ads::AdManager::Instance().GetTotalGamesOnLastInterstitial();
}

int PlayCountFromOpenCondition::Observe() const {
    return User::UserDataManager::Instance().GetCurrentGames();
}

} // namespace Zandrix::Conditions

#pragma once

#include <map>
#include <string>
#include <string_view>

/// Custom events that go straight to the ad-mediation service, past the analytics hub. They wait until the service has
/// started. Main thread only.
namespace Zandrix::Analytics::ApplovinEventManager {

enum class ResourceType {
    Coins = 0,
    Gems = 1,
    Energy = 2,
    Hearts = 3,
    XP = 4,
    Tokens = 5,
    Keys = 6,
    Materials = 7,
    Tickets = 8,
    Other = 9
};

using Parameters = std::map<std::string, std::string>;

namespace EventNames {
inline constexpr std::string_view RewardedAdOpportunity = "rewarded_ad_opportunity";
inline constexpr std::string_view AdView = "ad_view";
inline constexpr std::string_view AdClicked = "ad_clicked";
inline constexpr std::string_view AppOpen = "app_open";
inline constexpr std::string_view LevelStart = "level_start";
inline constexpr std::string_view LevelComplete = "level_complete";
inline constexpr std::string_view VirtualResourceTransaction = "virtual_resource_transaction";
inline constexpr std::string_view TutorialComplete = "tutorial_complete";
inline constexpr std::string_view EnergyDepleted = "energy_depleted";
inline constexpr std::string_view UseProp = "use_prop";
inline constexpr std::string_view GameShopEnter = "game_shop_enter";
} // namespace EventNames

namespace ParameterNames {
inline constexpr const char* Value = "value";
inline constexpr const char* ResourceType = "resource_type";
} // namespace ParameterNames

namespace PlayerPrefsKeys {
inline constexpr std::string_view TutorialCompleteSent = "ApplovinEventManager_TutorialCompleteSent";
} // namespace PlayerPrefsKeys

/// Listens for the service's start, and tracks what waits if it has started already.
void Initialize();
void TrackEvent(std::string_view eventName, const Parameters& parameters = {});

void SendEventOfRewardedAdOpportunity();
void SendEventOfAdView();
void SendEventOfAdClicked();
/// At most once in a run.
void SendEventOfAppOpen();
void SendEventOfLevelStart(int level);
void SendEventOfLevelCompleted(int level);
/// Throws `std::out_of_range` for a value that is no `ResourceType`.
void SendEventOfVirtualResourceTransaction(ResourceType type, int amount);
void SendEventOfVirtualResourceTransaction(int amount);
/// At most once in an install.
void SendEventOfTutorialComplete();
void SendEventOfEnergyDepleted();
void SendEventOfUseProp();
void SendEventOfGameShopEnter();

} // namespace Zandrix::Analytics::ApplovinEventManager

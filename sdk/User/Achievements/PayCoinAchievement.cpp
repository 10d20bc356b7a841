/*
 * Derives the storage key of an item priced in coins and looks up the paying account by key on
 * each use.
 */
#include "sdk/User/Achievements/PayCoinAchievement.h"

#include "sdk/User/UserDataManager.h"

namespace Zandrix::User {

void PayCoinAchievement::Describe(Engine::Fields<PayCoinAchievement>& fields) {
    fields.Include<AchievementBase>()
        .Add("itemName", &PayCoinAchievement::itemName)
        .Add("virtualCoin", &PayCoinAchievement::virtualCoin);
}

void PayCoinAchievement::OnLoaded(const Engine::Reader& /*reader*/) {
    if (key.empty()) {
        // Item `hat`, coin `gem` and value 500 give `ShopItem_hat_gem_500`, so a new price means a
        // new derived key.
        key = fmt::format("ShopItem_{}_{}_{}", itemName, virtualCoin, value);
    }
}

VirtualCoin& PayCoinAchievement::Coin() const {
    return UserDataManager::Instance().GetVirtualCoin(virtualCoin);
}

} // namespace Zandrix::User

#pragma once

#include "sdk/User/Achievements/AchievementBase.h"
#include "sdk/User/VirtualCoin.h"

namespace Zandrix::User {

/// An item that is bought rather than earned. Its threshold is the price.
class PayCoinAchievement : public AchievementBase {
public:
    static void Describe(Engine::Fields<PayCoinAchievement>& fields);
    void OnLoaded(const Engine::Reader& reader);

    const std::string& ItemName() const { return itemName; }
    /// The account that pays.
    VirtualCoin& Coin() const;

    /// Whether the player can afford it.
    bool IsCompleted() const override { return CurrentValue() >= value; }

private:
    std::int64_t CurrentValue() const override { return Coin().Current(); }

    std::string itemName;
    std::string virtualCoin; ///< The account's key.
};

} // namespace Zandrix::User

#pragma once

#include "engine/core/Event.h"
#include "framework/Common/SingletonComponent.h"

#include <cstdint>

namespace Velmora {

/// The player's coins, kept in the SDK's virtual coin.
///
/// Nothing is earned once the shown amount is at the cap, but the earning that reaches the cap may pass it.
class MoneyManager : public SingletonComponent<MoneyManager> {
public:
    using AmountCallback = std::function<void(std::int64_t amount)>;

    static constexpr std::string_view Key = "VirtualCoin";
    static constexpr std::int64_t MaxMoney = 1'000'000;

    void OnCreate() override;

    /// The amount shown, which `EarnOnView` may have taken ahead of the stored one.
    std::int64_t CurrentAmount() const { return viewedCurrentAmount; }
    bool IsMaxMoney() const { return viewedCurrentAmount >= MaxMoney; }
    /// Coins counted but not yet stored.
    int TotalEarnMoney() const { return totalEarnMoney; }

    void Prepare();
    /// Announces the shown amount.
    void UpdateMoney() const;

    void Earn(int value);
    /// Tells `callback` instead of announcing; at the cap it is not called.
    void Earn(int value, const AmountCallback& callback);
    /// Counts and shows the coins; `SaveEarnMoney` stores them.
    void EarnOnView(int value);
    /// Counts the coins without showing them.
    void EarnOnSilent(int value);
    void DecreaseTotalEarnMoney(int value);
    void ResetEarnMoney() { totalEarnMoney = 0; }
    void SaveEarnMoney();

    bool IsEnoughMoney(int idealAmount) const;
    bool IsEnoughMoneyOnView(int idealAmount) const { return viewedCurrentAmount >= idealAmount; }
    /// False, and nothing is spent, when the wallet holds less or the amount is negative.
    bool SpendMoney(int amount);
    /// Tells `callback` instead of announcing.
    bool SpendMoney(int amount, const AmountCallback& callback);

    /// Announces the shown amount.
    Engine::Event<std::int64_t> onUpdateAmountAction;

private:
    std::int64_t viewedCurrentAmount = 0;
    int totalEarnMoney = 0;
};

} // namespace Velmora

/*
 * Connects the coin record in the SDK with the amount shown to the player. Direct earning and
 * spending go to the record and then read it back into the shown amount. Earning on view or in
 * silence only adds to a pending total, which `SaveEarnMoney` pays into the record in one go.
 */
#include "framework/Common/MoneyManager.h"

#include "sdk/User/UserDataManager.h"

namespace Velmora {

using Zandrix::User::UserDataManager;

namespace {

/// Asked for each time, since the SDK replaces its records when it loads or resets them.
Zandrix::User::VirtualCoin& CurrentCoin() {
    return UserDataManager::Instance().GetVirtualCoin(MoneyManager::Key);
}

} // namespace

void MoneyManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Manager);
    Prepare();
}

void MoneyManager::Prepare() {
    viewedCurrentAmount = CurrentCoin().Current();
    UpdateMoney();
}

void MoneyManager::UpdateMoney() const {
    onUpdateAmountAction.Raise(viewedCurrentAmount);
}

void MoneyManager::Earn(int value) {
    Earn(value, [this](std::int64_t /*amount*/) { UpdateMoney(); });
}

void MoneyManager::Earn(int value, const AmountCallback& callback) {
    if (IsMaxMoney()) {
        return;
    }
    UserDataManager::Instance().EarnVirtualCoin(CurrentCoin(), value);
    viewedCurrentAmount = CurrentCoin().Current();
    if (callback) {
        callback(viewedCurrentAmount);
    }
}

void MoneyManager::EarnOnView(int value) {
    if (!IsMaxMoney()) {
        viewedCurrentAmount += value;
        totalEarnMoney += value;
        UpdateMoney();
    }
}

void MoneyManager::EarnOnSilent(int value) {
    if (!IsMaxMoney()) {
        totalEarnMoney += value;
    }
}

void MoneyManager::DecreaseTotalEarnMoney(int value) {
    // The pending total stops at zero: taking 50 from 30 leaves 0, so this never turns into a debt
    // to be stored.
    totalEarnMoney = std::max(0, totalEarnMoney - value);
}

void MoneyManager::SaveEarnMoney() {
    if (totalEarnMoney != 0) {
        // The exchange empties the pending total before the SDK is called, so nothing that runs
        // during the earning can find the same coins and pay them in again.
        UserDataManager::Instance().EarnVirtualCoin(CurrentCoin(), std::exchange(totalEarnMoney, 0));
        Prepare();
    }
}

bool MoneyManager::IsEnoughMoney(int idealAmount) const {
    // Asks the stored amount, so pending coins do not count here as they do in
    // `IsEnoughMoneyOnView`.
    return CurrentCoin().Current() >= idealAmount;
}

bool MoneyManager::SpendMoney(int amount) {
    return SpendMoney(amount, [this](std::int64_t /*left*/) { UpdateMoney(); });
}

bool MoneyManager::SpendMoney(int amount, const AmountCallback& callback) {
    // A free purchase succeeds without reaching the SDK, and `callback` is not called.
    if (amount == 0) {
        return true;
    }
    const bool isSpent = UserDataManager::Instance().SpendVirtualCoin(CurrentCoin(), amount);
    // Read back even when the spending is refused, though only a success is told to `callback`.
    viewedCurrentAmount = CurrentCoin().Current();
    if (isSpent && callback) {
        callback(viewedCurrentAmount);
    }
    return isSpent;
}

} // namespace Velmora

/*
 * Changes a coin balance, then reports the change and raises `OnChanged`, so handlers see the new
 * balance.
 */
#include "sdk/User/VirtualCoin.h"

#include "sdk/Common/CappedSum.h"
#include "sdk/User/InGameItemLogger.h"

namespace Zandrix::User {

void VirtualCoin::EarnVirtualCoin(std::int64_t value) {
    if (value < 1) {
        return;
    }
    accumulation = CappedSum(accumulation, value);
    current = CappedSum(current, value);
    InGameItemLogger::Instance().GetVirtualCoin(key, value);
    OnChanged.Raise();
}

bool VirtualCoin::SpendVirtualCoin(std::int64_t value) {
    if (value < 1 || current < value) {
        return false;
    }
    // Spending leaves `accumulation` alone: after earning 100 and spending 30 it is still 100,
    // with a balance of 70.
    current -= value;
    InGameItemLogger::Instance().ConsumeVirtualCoin(key, value);
    OnChanged.Raise();
    return true;
}

} // namespace Zandrix::User

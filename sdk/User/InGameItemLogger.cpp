/*
 * Turns a signed item count into a gain or a consumption event for analytics, unless the item's
 * type is in the omit set for that direction.
 */
#include "sdk/User/InGameItemLogger.h"

#include "engine/core/App.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"

#include <algorithm>
#include <limits>

namespace Zandrix::User {

namespace Keys = Analytics::DefaultEventKeys;

InGameItemLogger& InGameItemLogger::Instance() {
    return Engine::AppLocal<InGameItemLogger>();
}

void InGameItemLogger::GetItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const {
    constexpr std::int64_t MostReported = std::numeric_limits<int>::max();
    // Clamped before the cast because the quantity is an `int`: a count of 3,000,000,000 becomes
    // 2,147,483,647. The branches below test the sign of the full count.
    const int quantity = static_cast<int>(std::clamp(count, -MostReported, MostReported));
    if (count > 0 && !logOmmitTypeForGet.contains(itemType)) {
        Analytics::AnalyticsManager::Instance().SendEvent(Keys::CreateGetAnyItemEventKey(itemType), itemId, quantity);
    } else if (count < 0 && !logOmmitTypeForConsume.contains(itemType)) {
        Analytics::AnalyticsManager::Instance().SendEvent(Keys::CreateConsumeAnyItemEventKey(itemType), itemId,
                                                          quantity);
    }
}

} // namespace Zandrix::User

#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace Zandrix::User {

/// Reports the items that the player gains and uses up to analytics.
class InGameItemLogger {
public:
    static constexpr std::string_view DefaultCoinType = "default";

    static InGameItemLogger& Instance();

    /// A negative count is a consumption; 0 is not reported.
    void GetItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const;
    void ConsumeItem(std::string_view itemType, std::string_view itemId, std::int64_t count) const {
        GetItem(itemType, itemId, -count);
    }

    void GetSkin(std::string_view skinId) const { GetItem("skin", skinId, 1); }

    void GetVirtualCoin(std::string_view coinType, std::int64_t coin) const { GetItem("virtualcoin", coinType, coin); }
    void GetVirtualCoin(std::int64_t coin) const { GetVirtualCoin(DefaultCoinType, coin); }
    void ConsumeVirtualCoin(std::string_view coinType, std::int64_t coin) const { GetVirtualCoin(coinType, -coin); }
    void ConsumeVirtualCoin(std::int64_t coin) const { GetVirtualCoin(-coin); }

    // The item types that are not reported.
    std::set<std::string, std::less<>> logOmmitTypeForGet;
    std::set<std::string, std::less<>> logOmmitTypeForConsume;
};

} // namespace Zandrix::User

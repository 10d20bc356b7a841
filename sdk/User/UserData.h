#pragma once

#include "sdk/User/VirtualCoin.h"

#include <deque>
#include <string>
#include <vector>

namespace Zandrix::User {

/// A score of the game's own naming.
struct ExtensionValue {
    static void Describe(Engine::Fields<ExtensionValue>& fields) {
        fields.Add("Best", &ExtensionValue::best).Add("Total", &ExtensionValue::total);
    }

    int best = 0;
    int total = 0;
};

/// The coin accounts, each of which stays where it is when another is added.
struct VirtualCoinList {
    void Read(const Engine::Reader& reader);
    void Write(const Engine::Writer& writer) const;

    std::deque<VirtualCoin> accounts;
};

/// The player's lifetime record, as it is stored.
struct UserData {
    /// Stands for "never".
    static constexpr std::string_view LowestDate = "00010101000000";

    static void Describe(Engine::Fields<UserData>& fields);
    /// Makes the two lists of extension values equally long.
    void OnLoaded(const Engine::Reader& reader);

    int totalGames = 0;
    int totalClearedGames = 0;
    int totalLoginDays = 0;
    int continuousLoginDays = 0;
    std::string firstLongDateString{LowestDate}; ///< The first login, in local time.
    std::string lastLongDateString{LowestDate};
    int totalSessions = 0;
    int bestScore = 0;
    int totalScore = 0;
    int totalContinues = 0;
    std::string firstInstallVersion;
    std::string firstInstallTime; ///< Unix seconds.
    std::vector<std::string> extensionValueKeys;
    std::vector<ExtensionValue> extensionValues; ///< Parallel to the keys.
    VirtualCoinList virtualCoins;
};

} // namespace Zandrix::User

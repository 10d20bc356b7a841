/*
 * Maps the player's record to and from its stored form and repairs it on the way in. The coin
 * accounts have their own reader and writer, while the other fields go through the named list in
 * `Describe`. Negative balances are raised to 0 and the extension lists are made equally long,
 * which the index lookups in `UserDataManager` rely on.
 */
#include "sdk/User/UserData.h"

#include "engine/core/Log.h"

namespace Zandrix::User {

void VirtualCoinList::Read(const Engine::Reader& reader) {
    const auto coins = reader.As<std::vector<VirtualCoin>>();
    // Replaces the accounts held so far, so references to them end here. A deque keeps references
    // valid when accounts are appended later.
    accounts.assign(coins.begin(), coins.end());
    for (VirtualCoin& coin : accounts) {
        if (coin.Current() < 0) {
            Engine::Log::Warning("UserData: the stored balance of \"{}\" is {}; taking it as 0", coin.Key(),
                                 coin.Current());
            coin.SetCurrent(0);
        }
    }
}

void VirtualCoinList::Write(const Engine::Writer& writer) const {
    writer.BeginList();
    for (const VirtualCoin& coin : accounts) {
        writer.Element().Set(coin);
    }
}

void UserData::Describe(Engine::Fields<UserData>& fields) {
    fields.Add("TotalGames", &UserData::totalGames)
        .Add("TotalClearedGames", &UserData::totalClearedGames)
        .Add("TotalLoginDays", &UserData::totalLoginDays)
        .Add("ContinuousLoginDays", &UserData::continuousLoginDays)
        .Add("firstLongDateString", &UserData::firstLongDateString)
        .Add("lastLongDateString", &UserData::lastLongDateString)
        .Add("TotalSessions", &UserData::totalSessions)
        .Add("BestScore", &UserData::bestScore)
        .Add("TotalScore", &UserData::totalScore)
        .Add("TotalContinues", &UserData::totalContinues)
        .Add("FirstInstallVersion", &UserData::firstInstallVersion)
        .Add("FirstInstallTime", &UserData::firstInstallTime)
        .Add("ExtensionValueKeys", &UserData::extensionValueKeys)
        .Add("ExtensionValues", &UserData::extensionValues)
        .Add("VirtualCoins", &UserData::virtualCoins);
}

void UserData::OnLoaded(const Engine::Reader& /*reader*/) {
    // The keys decide the length: with three keys and two values, the third value starts at zero.
    extensionValues.resize(extensionValueKeys.size());
}

} // namespace Zandrix::User

#pragma once

#include "sdk/Common/SettingsObject.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/User/UserData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::User {

enum class ConversionValueType { None = -1, Sessions = 0, AdImpressions = 1, Revenue = 2 };

enum class BestIs { Highest = 0, Least = 1 };

/// Keeps the player's lifetime record (logins, games, scores, coins) and sends the milestone events that follow from
/// it.
class UserDataManager : public SettingsObject<UserDataManager> {
public:
    using UserData = User::UserData;
    using ExtensionValue = User::ExtensionValue;
    using VirtualCoin = User::VirtualCoin;

    static constexpr std::string_view UserDataKey = "UserData";
    static constexpr std::string_view DateTimeFormat = "yyyyMMddHHmmss";
    static constexpr std::string_view ConversionValueTypeKey = "conversion_value_type";

    static void Describe(Engine::Fields<UserDataManager>& fields);

    UserDataManager();

    void Init() override;

    /// Counts a login. True when the last one was on an earlier calendar day.
    bool Login();
    bool IsFirstLogin() const;
    TimeSpan GetTimeSpanFromInstall() const;
    std::string GetLoginSummary() const;

    // These return the new total, and throw `std::invalid_argument` for a negative `delta`.
    int IncrementGamePlayCount(bool isSuccess, int delta = 1);
    int IncrementContinueCount(int delta = 1);
    void IncrementTotalSessions();
    /// Sends the milestone event if that count has one.
    void CheckStageClearEvent(int clearedStageCount) const;

    /// Counts a game with that score. True for a new best.
    bool RegisterScore(int score, int continueCount = 0);
    /// Adds to an extension value. True when its best has changed.
    bool RegisterParameter(std::string_view key, int value, BestIs bestIs = BestIs::Highest);

    int GetTotalGames() const { return data.totalGames; }
    int GetTotalClearedGames() const { return data.totalClearedGames; }
    int GetTotalLoginDays() const { return data.totalLoginDays; }
    int GetContinuousLoginDays() const { return data.continuousLoginDays; }
    int GetBestScore() const { return data.bestScore; }
    int GetTotalScore() const { return data.totalScore; }
    int GetTotalContinues() const { return data.totalContinues; }
    /// In this run.
    int GetCurrentGames() const { return currentGames; }

    // 0 for an unknown name.
    int GetTotalValue(std::string_view key) const { return ExtensionValueOf(key).total; }
    int GetBestValue(std::string_view key) const { return ExtensionValueOf(key).best; }
    // All four in the same order.
    const std::vector<std::string>& ExtensionValueKeys() const { return data.extensionValueKeys; }
    const std::vector<ExtensionValue>& AllExtensionValues() const { return data.extensionValues; }
    std::vector<int> BestExtensionValue() const;
    std::vector<int> TotalExtensionValue() const;

    User::ConversionValueType ConversionValueType() const { return conversionValueType; }
    const std::vector<int>& ThresholdsForDaliyActivationEvent() const { return thresholdsForDaliyActivationEvent; }
    const std::vector<int>& ThresholdsForStageClearEvent() const { return thresholdsForStageClearEvent; }

    /// Opens an empty account when there is none. The reference holds until `LoadData` or `ResetData`.
    VirtualCoin& GetVirtualCoin(std::string_view key);
    void EarnVirtualCoin(VirtualCoin& coin, std::int64_t value);
    bool SpendVirtualCoin(VirtualCoin& coin, std::int64_t value);

    void SaveData() const;
    void LoadData();
    /// Starts a new record, which is stored by the next save.
    void ResetData();

private:
    void RecordInstall();
    /// Saves, and unlocks the achievements that the new counts complete.
    void SaveProgress() const;
    void CheckDailyActivationEvent() const;
    void FetchConversionValueType();
    ExtensionValue ExtensionValueOf(std::string_view key) const;

    User::ConversionValueType conversionValueType = User::ConversionValueType::None;
    std::vector<int> thresholdsForDaliyActivationEvent; ///< Whole days since the install.
    std::vector<int> thresholdsForStageClearEvent;      ///< Games cleared.
    std::vector<int> scoreGroups{10, 20, 30, 40, 50};   ///< The bounds of the ranges that scores are reported in.

    int currentGames = 0;
    UserData data;
};

} // namespace Zandrix::User

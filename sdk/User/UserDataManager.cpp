/*
 * Keeps the player's record in memory, writes it to encrypted storage as a whole after changes,
 * and reports scores and milestones to analytics. `Init` must come first, because it loads the
 * record and stamps the install date that the daily milestone counts from. Counting methods change
 * the record, save it and then have achievements checked. Coin accounts are handed out as
 * references into the same record, so a save also stores what was changed through them.
 */
#include "sdk/User/UserDataManager.h"

#include "engine/core/Time.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/CappedSum.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/DateText.h"
#include "sdk/Common/EnumerableExtensions.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Storages/TextValue.h"
#include "sdk/User/Achievements/AchievementManager.h"

#include <algorithm>
#include <stdexcept>

namespace Zandrix::User {

using Analytics::AnalyticsManager;
using std::chrono::days;
namespace Keys = Analytics::DefaultEventKeys;

namespace {

// Called before anything is changed, so a throw leaves the record as it was. Zero passes, and the
// callers then return the current total without saving.
void RequireNotNegative(int delta) {
    if (delta < 0) {
        throw std::invalid_argument("Must greater than 0");
    }
}

void SendMilestone(std::string_view pattern, const std::vector<int>& thresholds, int count) {
    // Only an exact match counts. With thresholds 1 and 3, a count that jumps from 2 to 4 sends
    // nothing for 3.
    if (std::ranges::find(thresholds, count) != thresholds.end()) {
        AnalyticsManager::Instance().SendUniqueEvent(Keys::CreateMilestoneKey(pattern, count));
    }
}

// The member pointer picks the field to copy, so one loop serves both best and total. The order of
// the values, and with it the match to the keys, is kept.
std::vector<int> Column(const std::vector<ExtensionValue>& values, int ExtensionValue::*member) {
    std::vector<int> column;
    std::ranges::transform(values, std::back_inserter(column), member);
    return column;
}

} // namespace

void UserDataManager::Describe(Engine::Fields<UserDataManager>& fields) {
    fields.Add("conversionValueType", &UserDataManager::conversionValueType)
        .Add("thresholdsForDaliyActivationEvent", &UserDataManager::thresholdsForDaliyActivationEvent)
        .Add("thresholdsForStageClearEvent", &UserDataManager::thresholdsForStageClearEvent)
        .Add("scoreGroups", &UserDataManager::scoreGroups);
}

UserDataManager::UserDataManager()
    : thresholdsForDaliyActivationEvent(Keys::ThresholdsForDaliyActivationEvent.begin(),
                                        Keys::ThresholdsForDaliyActivationEvent.end()),
      thresholdsForStageClearEvent(Keys::ThresholdsForStageClearEvent.begin(),
                                   Keys::ThresholdsForStageClearEvent.end()) {}

void UserDataManager::Init() {
    if (isInitialized) {
        return;
    }
    // Set before the work starts, so a repeated call can't load the record again over changes made
    // since.
    isInitialized = true;
    LoadData();
    // Sorted once here, after the settings are in place and before `RegisterScore` passes the
    // bounds on to name a score's group.
    std::ranges::sort(scoreGroups);
    RecordInstall();

    // Needs the install date from `RecordInstall`. Without it a new player would seem to have
    // installed a hundred years ago. The check is repeated on resume, since an app left in the
    // background can pass into another day without a new `Init`.
    CheckDailyActivationEvent();
    auto& detector = ApplicationStatusDetector::Instance();
    // The handler keeps `this`, so the manager has to live as long as the subscription.
    detector.OnResume.Subscribe([this](TimeSpan /*away*/) { CheckDailyActivationEvent(); });
    if (Engine::CurrentDevice().Info().os == Platform::Os::Ios) {
        DoOnNextFrame(detector, [this] { FetchConversionValueType(); });
    }
}

bool UserDataManager::Login() {
    const auto now = DateText::Now();
    // Both times are cut to midnight, so calendar days are compared and not hours. A login at
    // 23:50 and one at 00:10 are one day apart.
    const days gap = floor<days>(now) - floor<days>(DateText::Parse(data.lastLongDateString));
    const bool isNewDay = gap >= days{1};
    if (isNewDay) {
        data.totalLoginDays = CappedSum(data.totalLoginDays, 1);
        // A gap of exactly one day extends the streak. A streak of 5 becomes 6 after a login
        // yesterday, but 1 after one two days ago. The first login ever also gives 1, as the
        // lowest date lies far back.
        data.continuousLoginDays = gap == days{1} ? CappedSum(data.continuousLoginDays, 1) : 1;
    }
    // Stored for a repeated login on the same day too. The gap has to be worked out before this
    // line, or it would be 0.
    data.lastLongDateString = DateText::Format(now);
    SaveData();
    AchievementManager::Instance().CheckLoginAchievements();
    return isNewDay;
}

bool UserDataManager::IsFirstLogin() const {
    return DateText::Parse(data.firstLongDateString) == DateText::Lowest;
}

TimeSpan UserDataManager::GetTimeSpanFromInstall() const {
    // The lowest date lies further back than a `TimeSpan` reaches.
    constexpr std::chrono::seconds Longest = std::chrono::years{100};
    const auto now = DateText::Now();
    // Limits the distance to a hundred years either way before subtracting, so the difference
    // fits. An install date ahead of the clock gives a negative span.
    const auto install = std::clamp(DateText::Parse(data.firstLongDateString), now - Longest, now + Longest);
    return Engine::Time::LocalNow() - install;
}

std::string UserDataManager::GetLoginSummary() const {
    return fmt::format("First Login: {}\nLast Login:  {}",
                       DateText::FormatForReading(DateText::Parse(data.firstLongDateString)),
                       DateText::FormatForReading(DateText::Parse(data.lastLongDateString)));
}

int UserDataManager::IncrementGamePlayCount(bool isSuccess, int delta) {
    RequireNotNegative(delta);
    if (delta > 0) {
        currentGames += delta;
        data.totalGames = CappedSum(data.totalGames, delta);
        // A failed game adds to the total only: three failed games raise `totalGames` by 3 and
        // `totalClearedGames` by 0.
        data.totalClearedGames = CappedSum(data.totalClearedGames, isSuccess ? delta : 0);
        SaveProgress();
    }
    return data.totalGames;
}

int UserDataManager::IncrementContinueCount(int delta) {
    RequireNotNegative(delta);
    if (delta > 0) {
        data.totalContinues = CappedSum(data.totalContinues, delta);
        SaveProgress();
    }
    return data.totalContinues;
}

void UserDataManager::IncrementTotalSessions() {
    data.totalSessions = CappedSum(data.totalSessions, 1);
    SaveData();
}

void UserDataManager::CheckStageClearEvent(int clearedStageCount) const {
    SendMilestone(Keys::EventName::StageClear, thresholdsForStageClearEvent, clearedStageCount);
}

bool UserDataManager::RegisterScore(int score, int continueCount) {
    // Compared before `bestScore` is raised below, otherwise no score could be a new best. A tie
    // is not one, nor is a first score of 0, because the best starts at 0.
    const bool isNewBest = score > data.bestScore;
    ++currentGames;
    data.totalGames = CappedSum(data.totalGames, 1);
    data.totalScore = CappedSum(data.totalScore, score);
    data.bestScore = std::max(data.bestScore, score);
    data.totalContinues = CappedSum(data.totalContinues, continueCount);
    SaveProgress();

    auto& analytics = AnalyticsManager::Instance();
    analytics.SendEvent(Keys::PostScoreKey, score, EnumerableExtensions::GetGroupName(scoreGroups, score),
                        continueCount);
    if (isNewBest) {
        analytics.SendEvent(Keys::PostBestScoreKey, score);
    }
    return isNewBest;
}

bool UserDataManager::RegisterParameter(std::string_view key, int value, BestIs bestIs) {
    // For an unknown key the index equals the number of keys, which is where the new entry lands
    // once both lists have grown by one.
    const auto index = std::ranges::find(data.extensionValueKeys, key) - data.extensionValueKeys.begin();
    const bool isNew = index == std::ssize(data.extensionValueKeys);
    if (isNew) {
        data.extensionValueKeys.emplace_back(key);
        data.extensionValues.emplace_back();
    }
    ExtensionValue& stored = data.extensionValues[index];
    // The first value under a key is its best whatever `bestIs` says. Otherwise the initial 0
    // would beat a first score of -5 under `Highest`, or a first time of 70 under `Least`.
    const bool isNewBest = isNew || (bestIs == BestIs::Highest ? value > stored.best : value < stored.best);
    stored.total = CappedSum(stored.total, value);
    if (isNewBest) {
        stored.best = value;
    }
    SaveData();

    AnalyticsManager::Instance().SendEvent(Keys::CreateExtKey(key), value);
    if (isNewBest) {
        AnalyticsManager::Instance().SendEvent(Keys::CreateExtBestKey(key), value);
    }
    return isNewBest;
}

std::vector<int> UserDataManager::BestExtensionValue() const {
    return Column(data.extensionValues, &ExtensionValue::best);
}

std::vector<int> UserDataManager::TotalExtensionValue() const {
    return Column(data.extensionValues, &ExtensionValue::total);
}

VirtualCoin& UserDataManager::GetVirtualCoin(std::string_view key) {
    auto& accounts = data.virtualCoins.accounts;
    const auto found = std::ranges::find(accounts, key, &VirtualCoin::Key);
    // Keys are compared exactly and the first match wins. A new account is not saved here; it is
    // stored with the next save.
    return found != accounts.end() ? *found : accounts.emplace_back(std::string(key));
}

void UserDataManager::EarnVirtualCoin(VirtualCoin& coin, std::int64_t value) {
    // Handlers of `OnChanged` run inside this call, before the new balance is saved. The coin
    // should come from `GetVirtualCoin`, as the save covers only accounts in this record.
    coin.EarnVirtualCoin(value);
    SaveData();
}

bool UserDataManager::SpendVirtualCoin(VirtualCoin& coin, std::int64_t value) {
    const bool isPaid = coin.SpendVirtualCoin(value);
    if (isPaid) {
        SaveData();
    }
    return isPaid;
}

void UserDataManager::SaveData() const {
    IOUtility::EncryptedPrefs::SaveEncryptedObject(UserDataKey, data);
}

void UserDataManager::LoadData() {
    // Falls back to a fresh record when no stored one is returned. Either way the old accounts are
    // replaced.
    data = IOUtility::EncryptedPrefs::LoadEncryptedObject<UserData>(UserDataKey).value_or(UserData{});
}

void UserDataManager::ResetData() {
    IOUtility::EncryptedPrefs::DeleteEncryptedKey(UserDataKey);
    data = {};
}

void UserDataManager::RecordInstall() {
    const Platform::DeviceInfo& device = Engine::CurrentDevice().Info();
    // These three are read before any field is filled, because stamping the date makes
    // `IsFirstLogin` false and the final test still needs the answer.
    const bool lacksVersion = Storages::Trimmed(data.firstInstallVersion).empty();
    const bool lacksTime = Storages::Trimmed(data.firstInstallTime).empty();
    const bool isFirstLogin = IsFirstLogin();

    if (isFirstLogin) {
        data.firstLongDateString = DateText::Format(DateText::Now());
    }
    if (lacksVersion) {
        data.firstInstallVersion = device.appVersion;
    }
    if (lacksTime) {
        // The first date is local time, so the offset is taken off to get UTC: 09:00 at an offset
        // of +9 hours becomes 00:00. Deriving it from that date keeps the two in agreement for an
        // older record that lacks the time.
        const auto sinceEpoch = DateText::Parse(data.firstLongDateString).time_since_epoch() - device.utcOffset;
        data.firstInstallTime = Storages::ToText(sinceEpoch.count());
    }
    if (isFirstLogin || lacksVersion || lacksTime) {
        SaveData();
    }

    Analytics::FirebaseAnalytics::Instance().SetUserPropertyOfFirstInstallVersion(data.firstInstallVersion);
    Analytics::FirebaseAnalytics::Instance().SetUserPropertyOfFirstInstallTime(data.firstInstallTime);
}

void UserDataManager::SaveProgress() const {
    // Saved first, so the counts are already stored when achievements are checked.
    SaveData();
    AchievementManager::Instance().CheckGameAchievements();
}

void UserDataManager::CheckDailyActivationEvent() const {
    // Counts full 24-hour spans, unlike the calendar days in `Login`: 47 hours after the install
    // is still day 1.
    const int wholeDays = static_cast<int>(duration_cast<days>(GetTimeSpanFromInstall()).count());
    SendMilestone(Keys::EventName::DailyActivation, thresholdsForDaliyActivationEvent, wholeDays);
}

void UserDataManager::FetchConversionValueType() {
    using RemoteConfig::RemoteConfigManager;
    // The text is read whether or not the fetch succeeded. The callback keeps `this`, so the
    // manager must still exist when it runs.
    RemoteConfigManager::Instance().FetchAsyncAndActivateFetched([this](bool /*succeeded*/) {
        const std::string text = RemoteConfigManager::Instance().GetString(ConversionValueTypeKey);
        if (text.empty() || !RemoteConfigManager::TryParse(text, conversionValueType)) {
            Engine::Log::Error("UserDataManager.Init: Firebase RemoteConfig で \"{0}\" を設定してください。"
                               "設定しない場合 \"{1}\" で実行します。\n"
                               "Set \"{0}\" in Firebase RemoteConfig. The system uses \"{1}\" temporarily.",
                               ConversionValueTypeKey, Engine::EnumName(conversionValueType));
        }
    });
}

ExtensionValue UserDataManager::ExtensionValueOf(std::string_view key) const {
    const auto index = std::ranges::find(data.extensionValueKeys, key) - data.extensionValueKeys.begin();
    // An unknown key gives an index past the end and so a zeroed value. Unlike
    // `RegisterParameter`, a lookup adds no entry.
    return index < std::ssize(data.extensionValues) ? data.extensionValues[index] : ExtensionValue{};
}

} // namespace Zandrix::User

/*
 * Follows a player's stored progress: logins, coins, scores and stage results, together with the
 * events they cause. Actions go through the user data or a stage score manager, and the resulting
 * events are read back from the engine-reporting journal by name or by parameters. Many tests kill
 * or restart the process midway, so what they check afterwards has to come from storage. Time and
 * time zone belong to the fake host and are set before the start that should see them.
 */
#include "sdk/Common/RuntimeInitializer.h"
#include "sdk/StageSystem/StageScoreManager.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/User/InGameItemLogger.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/SdkTest.h"

using namespace std::chrono;
using namespace testing;
using namespace Zandrix::StageSystem;
using namespace Zandrix::User;

namespace {

class ProgressTest : public SdkTest {
protected:
    static UserDataManager& User() { return UserDataManager::Instance(); }

    /// Engine reporting needs no consent, so it gets every event at once.
    std::vector<std::string> Events() { return JournalValues("engine-reporting", "name"); }
    // Runs parallel to Events: both read the same channel, so equal positions describe the same
    // event.
    std::vector<std::string> Parameters() { return JournalValues("engine-reporting", "parameters"); }
};

} // namespace

TEST_F(ProgressTest, AFreshInstallStoresItsWholeRecord) {
    // 23:30 UTC on 1 March is 08:30 on 2 March at nine hours ahead. The login dates are stored in
    // local time, while the install time is in Unix seconds and ignores the offset.
    host.SetTimeOfDay(sys_days{2026y / 3 / 1} + 23h + 30min);
    host.info.utcOffset = 9h;
    EXPECT_TRUE(User().Login());
    User().EarnVirtualCoin(User().GetVirtualCoin("gold"), 5);
    User().RegisterParameter("combo", 4);
    Kill();
    Boot();

    // The text is compared whole, so renaming, reordering or adding a field fails here, and would
    // also affect records already stored on devices.
    EXPECT_EQ(
        Zandrix::IOUtility::EncryptedPrefs::LoadEncryptedString("UserData"),
        R"({"TotalGames":0,"TotalClearedGames":0,"TotalLoginDays":1,"ContinuousLoginDays":1,)"
        R"("firstLongDateString":"20260302083000","lastLongDateString":"20260302083000","TotalSessions":0,)"
        R"("BestScore":0,"TotalScore":0,"TotalContinues":0,"FirstInstallVersion":"1.0.0",)"
        R"("FirstInstallTime":"1772407800","ExtensionValueKeys":["combo"],"ExtensionValues":[{"Best":4,"Total":4}],)"
        R"("VirtualCoins":[{"key":"gold","accumulation":5,"current":5}]})");
}

TEST_F(ProgressTest, LoginsAreCountedByCalendarDay) {
    struct Login {
        hours sinceFirstMidnight;
        bool isNew;
        int totalDays;
        int run;
    };
    // Days change at multiples of 24 hours. 73h falls on the fourth day with the third one
    // skipped, so the total rises to 3 while the run falls back to 1. 50h is an earlier day than
    // the last login and changes nothing.
    const Login logins[] = {{1h, true, 1, 1},
                            {23h, false, 1, 1},
                            {24h, true, 2, 2},
                            {73h, true, 3, 1},
                            {50h, false, 3, 1}}; // The last has put the clock back.
    for (const Login& login : logins) {
        SCOPED_TRACE(login.sinceFirstMidnight.count());
        // The clock must be set before the restart, because the login is counted while the SDK
        // starts.
        host.SetTimeOfDay(sys_days{2026y / 1 / 1} + login.sinceFirstMidnight);
        Restart();
        StartSdk();
        EXPECT_EQ(Zandrix::RuntimeInitializer::IsNewLogin(), login.isNew);
        EXPECT_EQ(User().GetTotalLoginDays(), login.totalDays);
        EXPECT_EQ(User().GetContinuousLoginDays(), login.run);
    }
}

TEST_F(ProgressTest, TheDailyMilestoneComesOnceAfterAWholeDayAtAStartOrAResume) {
    // The first access creates the user data, and the day count starts from there.
    User();
    StayAway(23h);
    EXPECT_THAT(Events(), IsEmpty());
    // 23h + 2h = 25h passes the first whole day. One hour more is still day one and adds no event.
    // After the further 48h the total is 74h, so day three is reported and day two, with no start
    // in it, is left out.
    StayAway(2h);
    StayAway(1h);
    host.PassTime(48h);
    Restart();
    User();
    EXPECT_THAT(Events(), ElementsAre("daily_activation_001", "daily_activation_003"));
}

TEST_F(ProgressTest, OnlyIosAsksForTheConversionValueTypeAndKeepsItsOwnWhenTheAnswerIsUnknown) {
    const auto typeOn = [this](Platform::Os os, std::string_view remoteText) {
        Kill();
        // Each call begins as a new install, so an answer stored by the call before cannot leak
        // into this one.
        std::filesystem::remove_all(host.DataDirectory());
        host.info.os = os;
        WriteAsset("remote-config", fmt::format(R"({{"conversion_value_type": "{}"}})", remoteText));
        Boot();
        StartSdk();
        RunFor(3);
        return User().ConversionValueType();
    };
    EXPECT_EQ(typeOn(Platform::Os::Android, "ad_impressions"), ConversionValueType::None);
    EXPECT_EQ(typeOn(Platform::Os::Ios, "ad_impressions"), ConversionValueType::AdImpressions);
    EXPECT_EQ(typeOn(Platform::Os::Ios, "luck"), ConversionValueType::None);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(The system uses "None" temporarily.)")));
}

TEST_F(ProgressTest, CoinsAreSpentOnlyWithinTheBalanceAndEachChangeIsReported) {
    VirtualCoin& gold = User().GetVirtualCoin("gold");
    int changes = 0;
    gold.OnChanged.Subscribe([&changes] { ++changes; });
    // A hundred more coins make the collection grow while the reference to gold is held. It must
    // stay valid, because the calls below still use it.
    for (int other = 0; other < 100; ++other) {
        User().GetVirtualCoin(std::to_string(other));
    }
    User().EarnVirtualCoin(gold, 10);
    // A negative earning is ignored. Spending nothing, or 11 out of 10, is refused, so two changes
    // remain: +10 and -4. That leaves 6 in hand, while the accumulation stays at 10 because
    // spending does not lower it.
    User().EarnVirtualCoin(gold, -3);
    EXPECT_FALSE(User().SpendVirtualCoin(gold, 0));
    EXPECT_FALSE(User().SpendVirtualCoin(gold, 11));
    EXPECT_TRUE(User().SpendVirtualCoin(gold, 4));
    // Types in this set are left out of the reports, so getting the skin adds no event.
    InGameItemLogger::Instance().logOmmitTypeForGet.insert("skin");
    InGameItemLogger::Instance().GetSkin("hat");

    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Events(), ElementsAre("virtualcoin_get", "virtualcoin_consume"));
    EXPECT_THAT(Parameters().back(), AllOf(HasSubstr("gold"), HasSubstr("-4")));
    Restart();
    EXPECT_EQ(User().GetVirtualCoin("gold").Current(), 6);
    EXPECT_EQ(User().GetVirtualCoin("gold").Accumulation(), 10);
}

TEST_F(ProgressTest, StoredCountsNeitherWrapRoundNorLeaveADebt) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr std::int64_t MostCoins = std::numeric_limits<std::int64_t>::max();
    // The counts start at the largest value of their type, and the coin balance one below it. Each
    // action that follows would overflow, and the results must stay at the limit.
    Zandrix::IOUtility::EncryptedPrefs::SaveEncryptedString("UserData", R"({
        "TotalGames": 2147483647, "TotalClearedGames": 2147483647, "TotalLoginDays": 2147483647,
        "VirtualCoins": [{"key": "gold", "accumulation": 9223372036854775807, "current": 9223372036854775806},
                         {"key": "owed", "current": -1}]})");
    Zandrix::Storages::KeyValueStore::Get("Normal.Normal.Til0")
        .Set("3", ScoreSet{.playCount = Most, .clearCount = Most});
    // Rereads the record just written, replacing whatever the user data held before.
    User().LoadData();

    User().Login();
    User().EarnVirtualCoin(User().GetVirtualCoin("gold"), 5);
    StageScoreManager::Default().StartStage(3);
    StageScoreManager::Default().Success(3, 0, 0);

    const ScoreSet scores = StageScoreManager::Default().GetScoreSet(3).value();
    EXPECT_THAT((std::array{User().GetTotalGames(), User().GetTotalClearedGames(), User().GetTotalLoginDays(),
                            scores.playCount, scores.clearCount}),
                Each(Most));
    EXPECT_EQ(User().GetVirtualCoin("gold").Current(), MostCoins);
    EXPECT_EQ(User().GetVirtualCoin("gold").Accumulation(), MostCoins);
    // A negative stored balance is raised to zero on loading.
    EXPECT_EQ(User().GetVirtualCoin("owed").Current(), 0);
}

TEST_F(ProgressTest, RegisteredScoresKeepTheirBestAndTheirTotal) {
    EXPECT_TRUE(User().RegisterScore(25));
    EXPECT_FALSE(User().RegisterScore(20));
    EXPECT_TRUE(User().RegisterScore(50));
    EXPECT_THAT(Events(), ElementsAre("post_score", "post_best_score", "post_score", "post_score", "post_best_score"));
    // Scores are reported in ranges: 25 and 20 both fall in 20~30, and 50 falls in the open range
    // at the top. The underscores stand for the two best-score events.
    EXPECT_THAT(Parameters(), ElementsAre(HasSubstr("20~30"), _, HasSubstr("20~30"), HasSubstr("\"50~\""), _));

    EXPECT_TRUE(User().RegisterParameter("time", 9, BestIs::Least));
    EXPECT_FALSE(User().RegisterParameter("time", 12, BestIs::Least));
    EXPECT_EQ(User().GetBestValue("time"), 9);
    // The total adds every value, 9 + 12, including the one that did not improve the best.
    EXPECT_EQ(User().GetTotalValue("time"), 21);
    EXPECT_THROW(User().IncrementGamePlayCount(true, -1), std::invalid_argument);
}

TEST_F(ProgressTest, AFailureAndThenAClearAreTwoPlaysOfOneStage) {
    StageScoreManager::Default().StartStage(0);
    StageScoreManager::Default().Fail(0);
    Kill();
    Boot();
    StageScoreManager::Default().StartStage(0);
    // False although the stage is cleared for the first time: the result tells whether the score
    // is a new best, not whether the clear counted.
    EXPECT_FALSE(StageScoreManager::Default().Success(0));

    // The events of both processes are in the list. The first-start event belongs to the failed
    // attempt alone, and the first-end event waits for the clear.
    ASSERT_THAT(Events(),
                ElementsAre("playthrough_start", "stage_first_start", "stage_start", "stage_end", "playthrough_start",
                            "stage_start", "stage_first_end", "stage_end", "post_score", "stage_clear_001"));
    // The failure happened before the kill, so its count was read back from storage.
    EXPECT_THAT(Parameters(), Contains(R"({"level_name":"Normal:000000","failure_count":1})"));
    EXPECT_EQ(StageScoreManager::Default().GetScoreSet(0)->playCount, 2);
    EXPECT_EQ(User().GetTotalGames(), 2);
}

TEST_F(ProgressTest, EndsWithoutAStartCountAsPlaysAndTheTenthIsReportedOnce) {
    auto& scores = StageScoreManager::Default();
    // Stage 7 fails six times and is cleared once, in the third round, which makes 7 plays. Clears
    // run down from 9 to 4, so the last and the highest stage differ. Of the 12 plays in total,
    // just the tenth triggers the milestone.
    for (int round = 0; round < 6; ++round) {
        scores.Fail(7);
        scores.Success(9 - round);
    }
    EXPECT_EQ(scores.GetScoreSet(7)->playCount, 7);
    EXPECT_EQ(scores.LastClearStageID(), 4);
    EXPECT_EQ(scores.MaxClearStageID(), 9);
    EXPECT_THAT(Events(), AllOf(Contains("play_10_times").Times(1), Contains("stage_clear_005").Times(1)));
}

TEST_F(ProgressTest, WhereLowerIsBetterTheFirstClearSetsTheBest) {
    StageScoreManager race = StageScoreManagers::CreateLowerIsBetter("Race");
    // Both links are cut before the first play, so neither events nor the user's game count see
    // this race.
    race.SetCoorperateWithAnalyticsManager(false);
    race.SetCoorperateWithUserDataManager(false);
    race.StartStage(1);
    // If an unset best counted as 0, no time could ever beat it. The first clear therefore sets
    // 30, 40 is no better, and 20 is. The average is (30 + 40 + 20) / 3 = 30.
    race.Success(1, 30);
    EXPECT_FALSE(race.Success(1, 40));
    EXPECT_TRUE(race.Success(1, 20));
    EXPECT_EQ(race.GetBestScore(1), 20);
    EXPECT_EQ(race.GetScoreSet(1)->AverageScore(), 30);
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(User().GetTotalGames(), 0);
}

/*
 * Exercises the update demand and the rating prompt through the real singletons, with a fake host
 * standing in for the device. One helper writes a minimum version into the remote config, restarts
 * and looks for the dialog's button. The other asks for the rating dialog and counts its
 * completions. Time moves only when a test advances the host, so waiting periods can be checked
 * right at their edges.
 */
#include "sdk/Ads/AdManager.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Store/RateManager.h"
#include "sdk/Store/StoreManager.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix;
using namespace testing;
using namespace std::chrono;
using Store::Rate::RateManager;

namespace {

class StoreTest : public SdkTest {
protected:
    bool Prompt(bool forced = false) {
        const bool shown = RateManager::Instance().ShowRateDialog(forced, [this] { ++completions; });
        Step(2);
        return shown;
    }

    // The config has to be written before Restart, and the restart's own warnings are dropped so
    // that a later TakeWarnings holds just what the version check reported.
    bool DemandsUpdate(std::string_view minimum) {
        WriteAsset("remote-config", fmt::format(R"({{"forced_min_app_version": "{}"}})", minimum));
        Restart();
        TakeWarnings();
        Analytics::FirebaseAnalytics::Instance().Activate(true);
        Store::StoreManager::Instance().CheckMinAppVersion();
        Step(10);
        return CanTap("Accept");
    }

    int completions = 0;
};

} // namespace

TEST_F(StoreTest, AnUpdateIsDemandedOnlyForAHigherVersionNumber) {
    host.info.appVersion = "1.2.9";
    // Parts compare as numbers from the left, so 0.10.10 stays below 1.2.9. An empty minimum
    // demands nothing and does not warn.
    for (const char* minimum : {"", "1.2.9", "1.2", "0.10.10"}) {
        EXPECT_FALSE(DemandsUpdate(minimum)) << minimum;
        EXPECT_THAT(TakeWarnings(), IsEmpty());
    }
    // Each of these is rejected with a warning instead of being read as a version above 1.2.9: a
    // single part, a non-number, five parts, a negative part and one too large for 32 bits.
    for (const char* malformed : {"2", "2.x", "2.0.0.0.0", "-2.0", "99999999999.0"}) {
        EXPECT_FALSE(DemandsUpdate(malformed)) << malformed;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("forced_min_app_version"))) << malformed;
    }
    // An extra part makes a version higher even when it is zero. In the next case 10 beats 9,
    // though as text "1.2.10" sorts before "1.2.9".
    EXPECT_TRUE(DemandsUpdate("1.2.9.0"));
    EXPECT_TRUE(DemandsUpdate("1.2.10"));
    TapOn("Accept");
    EXPECT_THAT(host.openedLinks, ElementsAre("market://details?id=com.example.hoistaway"));
    EXPECT_TRUE(Ads::AdManager::Instance().SkipsAppOpenAdsOnce());

    host.info.flavour = Platform::Flavour::Development;
    EXPECT_FALSE(DemandsUpdate("1.2.10"));
}

TEST_F(StoreTest, ADismissedPromptComesBackAfterTwelveHours) {
    host.SetTimeOfDay(sys_days{2030y / May / 4} + 10h);
    ASSERT_TRUE(Prompt());
    TapOn("Background");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(CanTap("Background"));
    EXPECT_EQ(IOUtility::EncryptedPrefs::LoadEncryptedString("RateData"),
              R"({"State":0,"RateScore":0,"CountToShow":1,"changedStateDateTime":"20300504100000"})");

    Restart();
    // The wait runs from the stored 10:00, so 21:59 is still too early and 22:00 is allowed.
    host.PassTime(12h - 1min);
    EXPECT_FALSE(Prompt());
    host.PassTime(1min);
    EXPECT_TRUE(Prompt());
}

TEST_F(StoreTest, FewStarsLeadToAMailAndManyToTheStoreAndNeitherAsksAgain) {
    host.info.appName = "Up & Away?";
    ASSERT_TRUE(Prompt());
    TapOn("Star3");
    host.PassTime(years{2});
    EXPECT_FALSE(Prompt());
    // Forcing the prompt bypasses the stored answer that has just held for two years.
    ASSERT_TRUE(Prompt(true));
    TapOn("Star4");

    // One completion per prompt shown; the call that returned false adds none.
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(
        host.openedLinks,
        ElementsAre("mailto:feedback+com.example.hoistaway@example.com?subject=Up%20%26%20Away%3F%281.0.0%29%20Feedback"
                    "&body=Please%20tell%20us%20what%20you%20didn%27t%20like%3A%20",
                    "market://details?id=com.example.hoistaway"));
    EXPECT_THAT(JournalValues("engine-reporting", "parameters"), ElementsAre(R"({"score":3})", R"({"score":4})"));
}

TEST_F(StoreTest, AStoredRefusalHoldsForAYear) {
    RateManager::Instance().SetState(RateManager::RateState::Refusal, 0);
    host.PassTime(days{364});
    EXPECT_FALSE(Prompt());
    host.PassTime(days{1});
    EXPECT_TRUE(Prompt());
}

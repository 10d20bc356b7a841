/*
 * Checks the bridges between the analytics manager and the reporting services: what each service
 * receives, when it receives it, and what is held or refused. Tests either activate all bridges
 * through the manager or activate a single one directly. They then compare the services' journals
 * and the log. Several tests send before activating, because the bridges must hold such events
 * until their service is ready.
 */
#include "sdk/Analytics/AdjustAnalytics.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Analytics/AnalyticsServices.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Analytics/FacebookAnalytics.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "services/device/LocalAppEnvironment.h"
#include "services/reporting/LocalAppServices.h"
#include "services/reporting/LocalSocial.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix::Analytics;
using namespace DefaultEventKeys;
using namespace testing;
using namespace std::chrono_literals;

namespace {

class ServiceBridgesTest : public SdkTest {
protected:
    static AnalyticsManager& Hub() { return AnalyticsManager::Instance(); }

    void Activate() {
        Hub().Activate(true);
        Step(5);
    }
};

} // namespace

TEST_F(ServiceBridgesTest, EachServiceGetsAnEventInItsOwnTerms) {
    // Two tokens share one event id, and the one listed first is used.
    PatchAsset("Settings/AdjustEventManager", R"({"adjustEvents": [
        {"id": "stage_end", "token": "first"}, {"id": "stage_end", "token": "second"}]})");
    Activate();
    Hub().SendEvent(EndStageKey, "cave", false);
    Hub().SendEvent(PostRateScoreKey, 4);

    // Counts from the end of the journal: 0 is the last event and 1 the one before it. Attribution
    // uses 0 for stage_end, since the rating has no token and isn't sent there.
    const auto last = [this](std::string_view journal, int back) {
        return JournalEntries(journal, "event").rbegin()[back];
    };
    EXPECT_THAT(TakeInfos(), Contains("AnalyticsEvent:stage_end, level_name=cave, success=False"));
    // The same false value stays a boolean here, becomes 0 for the app services and the social
    // service, and the text "False" for attribution.
    EXPECT_EQ(last("engine-reporting", 1)["parameters"].ToJson(), R"({"level_name":"cave","success":false})");
    EXPECT_EQ(last("app-services", 1)["parameters"].ToJson(), R"({"level_name":"cave","success":0})");
    EXPECT_EQ(last("attribution", 0)["token"].AsString(), "first");
    EXPECT_EQ(last("attribution", 0)["partnerParameters"].ToJson(), R"({"level_name":"cave","success":"False"})");
    EXPECT_EQ(last("social", 1)["parameters"].ToJson(), R"({"fb_level":"cave","fb_success":0})");
    // The social service has a rating event of its own, so name and parameters are translated, the
    // greatest rating of 5 is added, and the score also becomes the value to sum.
    EXPECT_EQ(last("social", 0)["name"].AsString(), "fb_mobile_rate");
    EXPECT_EQ(last("social", 0)["parameters"].ToJson(), R"({"score":4,"fb_max_rating_value":5})");
    EXPECT_THAT(JournalValues("social", "valueToSum"), ElementsAre("4.0"));
}

TEST_F(ServiceBridgesTest, TheInstallerIsReportedWhenItChangesAndTheDeviceIdOnce) {
    // Five runs give three reports. The empty installer of the first run counts as news, because
    // nothing has been saved yet, and a repeated one is left out.
    for (const char* installer : {"", "", "store.one", "store.one", "store.two"}) {
        Local<Services::LocalAppEnvironment>().initiatingPackageName = installer;
        Activate();
        Restart();
    }
    EXPECT_THAT(JournalValues("attribution", "callbackParameters"),
                ElementsAre(R"({"installer_package_name":""})", R"({"installer_package_name":"store.one"})",
                            R"({"installer_package_name":"store.two"})"));
    EXPECT_THAT(JournalValues("app-services", "property"), Contains("adjust_id").Times(1));
}

TEST_F(ServiceBridgesTest, AttributionHoldsItsEventsUntilItHasAToken) {
    Hub().SendEvent(StartPlaythroughKey);
    AdjustAnalytics::Instance().Activate(true, "");
    // Going away and coming back would show up as pause and resume, so the empty journal proves
    // that an inactive bridge doesn't pass these on either.
    StayAway(1s);
    EXPECT_THAT(TakeErrors(), ElementsAre("AdjustAnalytics: Invalid Adjust token."));
    EXPECT_THAT(JournalCalls("attribution"), IsEmpty());

    AdjustAnalytics::Instance().Activate(true, "token");
    StayAway(1s);
    // The held events follow the start and the consent, and the single pause and resume belong to
    // the second absence.
    EXPECT_THAT(JournalCalls("attribution"),
                ElementsAre("start", "setEnabled", "measurementConsent", "event", "event", "pause", "resume"));
}

TEST_F(ServiceBridgesTest, ASocialServiceThatIsUpAlreadyGetsTheHeldEvents) {
    // Starts the service without the bridge, which must then notice that it is running. A second
    // "initialize" in the journal would mean that it hadn't.
    Local<Services::LocalSocial>().Initialize([] {});
    Step();
    Hub().SendEvent(StartPlaythroughKey);
    FacebookAnalytics::Instance().Activate(true);

    EXPECT_TRUE(FacebookAnalytics::Instance().IsActivated());
    EXPECT_THAT(JournalCalls("social"), ElementsAre("initialize", "event"));
}

TEST_F(ServiceBridgesTest, TheSocialSettingsCheckFailsWhenItFindsAnError) {
    const std::string demoId(AnalyticsServices::DemoFacebookAppId);
    const std::string demoToken(AnalyticsServices::DemoFacebookClientToken);
    // Exactly one app id is accepted, and it can't be "0". The demo id and token are errors of
    // their own, unless the game's id extends the demo bundle id after a dot: "beta" without the
    // dot doesn't count.
    const struct {
        std::string appId;
        Platform::Social::Settings settings;
        std::size_t errors;
    } cases[] = {
        {"game", {{"12"}, "abc"}, 0},
        {"game", {{"12", "13"}, "abc"}, 1},
        {"game", {{"0"}, "abc"}, 1},
        {"game", {{}, ""}, 2},
        {"game", {{demoId}, demoToken}, 2},
        {fmt::format("{}.beta", AnalyticsServices::DemoBundleId), {{demoId}, demoToken}, 0},
        {fmt::format("{}beta", AnalyticsServices::DemoBundleId), {{demoId}, demoToken}, 2},
    };
    for (const auto& [appId, settings, errors] : cases) {
        host.info.appId = appId;
        Local<Services::LocalSocial>().settings = settings;
        EXPECT_EQ(FacebookAnalytics::IsValidFacebookSettings(), errors == 0);
        // Taking the errors also empties the list, so every case starts its count at zero.
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }
}

TEST_F(ServiceBridgesTest, TheInstallationTokenGoesToItsCallerAndNotToTheLog) {
    std::vector<std::pair<bool, std::string>> answers;
    const auto keep = [&answers](bool success, const std::string& result) { answers.emplace_back(success, result); };
    // Asked before the activation, the request has to wait and not fail.
    FirebaseAnalytics::Instance().GetToken(keep);
    Activate();
    // The two waits enclose the moment of the answer: it isn't there after 9.5 seconds, but is
    // after 10.5.
    RunFor(9.5);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(1);
    // This has to be fatal, since the next check reads the first answer and searches the log for
    // its text.
    ASSERT_THAT(answers, ElementsAre(Pair(true, Not(IsEmpty()))));
    EXPECT_THAT(TakeInfos(), Each(Not(HasSubstr(answers[0].second))));

    Local<Services::LocalAppServices>().tokens.Fail();
    FirebaseAnalytics::Instance().GetToken(keep);
    RunFor(10.5);
    EXPECT_THAT(answers.back(), Pair(false, "GetTokenAsync's is not completed."));
}

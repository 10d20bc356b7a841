#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Notification/NotificationManager.h"
#include "sdk/Notification/ReengagementNotificationManager.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/LocalPermissions.h"
#include "services/notifications/LocalPush.h"
#include "tests/support/SdkTest.h"

using namespace Zandrix::Notification;
using namespace testing;
using namespace std::chrono;

namespace {

class NotificationTest : public SdkTest {
protected:
    static constexpr sys_days Today = 2030y / March / 10;
    static constexpr hours UtcOffset = 9h;

    void SetUp() override {
        host.info.utcOffset = UtcOffset;
        PatchAsset(
            "Settings/ReengagementNotificationManager",
            R"({"defaultReengagementRemoteConfigJson": "{\"notifications\":[{\"body\":\"Ours\",\"delay\":\"1h\"}]}"})");
        Boot();
    }

    /// A new run in which remote configuration holds that schedule.
    void StartWith(std::string_view schedule) {
        WriteAsset("remote-config", fmt::format(R"({{"reengagement": {}}})", schedule));
        Restart();
        TakeWarnings();
        ReengagementNotificationManager::Instance();
        StartSuite();
    }

    void StartSuite() {
        Zandrix::Analytics::FirebaseAnalytics::Instance().Activate(true);
        Step(6);
    }

    static const std::vector<Platform::Notifications::Notification>& Kept() {
        return Local<Services::LocalNotifications>().Kept();
    }

    /// Suspends the app at that local hour; gives the fire times in hours from the local midnight before.
    std::vector<double> SuspendAt(hours hour) {
        host.SetTimeOfDay(Today + hour - UtcOffset);
        app->Pause(true);
        std::vector<double> times;
        for (const auto& notification : Kept()) {
            times.push_back(duration<double>(notification.fireTime + UtcOffset - Today) / 1h);
        }
        return times;
    }
};

} // namespace

TEST_F(NotificationTest, AnEntryFiresWhenItsDelayTimeAndRepeatSay) {
    const struct {
        std::string_view fields;
        hours suspended;
        std::vector<double> fires;
        std::vector<std::string> warnings{};
    } cases[] = {
        {R"("delay": "2d")", 10h, {58}},
        {R"("time": "19:00")", 18h, {19}},
        {R"("time": "19:00")", 20h, {43}},
        {R"("time": "19:00", "delay": "1d")", 18h, {43}},
        {R"("time": "19:00", "delay": "1d")", 20h, {43}},
        {R"("time": "2.6:30:00.0")", 20h, {54.5}},
        {R"("time": "3")", 20h, {72}},
        {R"("delay": "1h", "repeat": "1d X 3 x 9")", 0h, {1, 25, 49}},
        {R"("badge": 1)", 0h, {}},
        {R"("delay": "-1h")", 0h, {}, {"Fail to parse delay for -1h"}},
        {R"("time": "25:00")", 0h, {}, {"Fail to parse time for 25:00"}},
        {R"("delay": "1h", "repeat": "0sx3")", 0h, {}, {"Fail to parse repeat interval for 0sx3"}},
        {R"("delay": "1h", "repeat": "1dxabc")", 0h, {}, {"The repeat count[0] is invalid"}},
    };
    for (const auto& [fields, suspended, fires, warnings] : cases) {
        StartWith(fmt::format(R"({{"notifications": [{{"body": "Come back", {}}}]}})", fields));
        EXPECT_EQ(SuspendAt(suspended), fires) << fields;
        EXPECT_EQ(TakeWarnings(), warnings) << fields;
    }
}

TEST_F(NotificationTest, EachSuspendSchedulesOneSetAndEachResumeClearsIt) {
    StartWith(R"({"notifications": [{"title": "Help", "body": " Hurry ", "badge": 2, "delay": "1h"},
                                    {"body": "Untitled", "delay": "1d"}, {"body": "  ", "delay": "1d"}]})");
    ReengagementNotificationManager::Instance().LoadReengagementNotifications();
    Step(3);
    StayAway(2h);
    EXPECT_THAT(Kept(), IsEmpty());

    app->Pause(true);
    EXPECT_THAT(Kept(), ElementsAre(FieldsAre("CHANEL_ID", "Help", "Hurry", _, _, 2, _),
                                    FieldsAre("CHANEL_ID", "Untitled", "Tap to play!", _, _, 0, _)));
}

TEST_F(NotificationTest, NoScheduleGetsMoreThanTheFiveHundredSoonestNotifications) {
    StartWith(R"({"notifications": [{"body": "Flood", "delay": "1h", "repeat": "1hx2000000000"},
                                    {"body": "Ages", "delay": "99999999999w", "repeat": "99999999999wx2000000000"},
                                    {"body": "Open end", "delay": "30m", "repeat": "1h"}]})");
    const std::vector<double> times = SuspendAt(0h);
    ASSERT_THAT(times, SizeIs(500));
    EXPECT_EQ(times.front(), 0.5);
    EXPECT_EQ(times.back(), 400);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Repeat Count 100(MaxRepeatCount) is not recomended", HasSubstr("first 500")));
}

TEST_F(NotificationTest, AMalformedScheduleGivesAWarningAndTheShippedOne) {
    for (const char* schedule : {R"("{\"notifications\": [")", "17", R"({"notifications": "daily"})",
                                 R"({"notifications": [{"body": "Theirs", "delay": 3}]})"}) {
        StartWith(schedule);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("reengagement"))) << schedule;
        EXPECT_THAT(SuspendAt(0h), ElementsAre(1)) << schedule;
    }
}

TEST_F(NotificationTest, ADevelopmentBuildTakesTheShippedScheduleWithoutAFetch) {
    host.info.flavour = Platform::Flavour::Development;
    ReengagementNotificationManager::Instance();
    EXPECT_THAT(SuspendAt(0h), ElementsAre(1));
}

TEST_F(NotificationTest, ThePermissionIsAskedForOnceAndARefusalStopsNothing) {
    Local<Services::LocalPermissions>().answer = Platform::Permissions::Answer::DeniedAndDontAskAgain;
    int finished = 0;
    NotificationManager::Instance().RequestIfNeeded([&finished] { ++finished; });
    Step(2);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("denied and don't ask again: android.permission.POST_NOTIFICATIONS")));

    Restart();
    NotificationManager::Instance().RequestIfNeeded([&finished] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(JournalCalls("permissions"), ElementsAre("request"));
}

TEST_F(NotificationTest, PushMessagesAreRelayedOnceTheSuiteIsUpAndTheTokenIsNotLogged) {
    host.info.flavour = Platform::Flavour::Development;
    PatchAsset("Settings/ReengagementNotificationManager", R"({"showsDebugLog": true})");
    ReengagementNotificationManager::Instance();
    auto& manager = NotificationManager::Instance();
    std::vector<std::string> titles;
    manager.MessageReceived.Subscribe([&titles](const auto& message) { titles.push_back(message.title); });
    Step(2);
    EXPECT_THAT(JournalCalls("push"), IsEmpty());

    StartSuite();
    Local<Services::LocalPush>().Send({.title = "News", .data = {{"stage", "4"}}});
    Step(2);
    EXPECT_THAT(titles, ElementsAre("News"));
    ASSERT_THAT(manager.RegistrationToken(), Not(IsEmpty()));
    EXPECT_THAT(TakeInfos(), AllOf(Contains("  stage: 4"), Each(Not(HasSubstr(manager.RegistrationToken())))));
}

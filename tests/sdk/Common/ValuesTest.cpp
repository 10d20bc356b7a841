/*
 * Checks small value types and queries about the device, mostly through tables of input and
 * expected text. Time spans, dates and versions are tested without an app. The device tests use
 * the SDK fixture and change the host's system text, screen or editor flag to pose as different
 * devices.
 */
#include "engine/ui/input/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "sdk/Common/DateText.h"
#include "sdk/Common/InputUtility.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/Common/ScreenUtility.h"
#include "sdk/Common/UnitTimeSpan.h"
#include "sdk/Common/ZandrixVersion.h"
#include "services/device/LocalAppEnvironment.h"
#include "tests/support/SdkTest.h"

using namespace std::chrono_literals;
using namespace testing;
using namespace Zandrix;

// "refused" stands for an empty result. Writing rounds to two decimals, so 999.999 s becomes
// 1,000.00s, and zero is accepted even in years, a unit that is refused with 5.
TEST(UnitTimeSpanTest, ReadsANumberAndAUnitAndWritesThemBack) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"90s", "90.00s"},          {" 1.5 h ", "1.50h"},         {"2 Weeks", "2.00w"},
        {"3 min.", "3.00m"},        {"0 years", "0.00s"},         {"-1234567 msec", "-1,234,567.00ms"},
        {"999.999 s", "1,000.00s"}, {"5 years", "refused"},       {"days", "refused"},
        {"5", "refused"},           {"1.2.3 seconds", "refused"}, {"", "refused"},
    };
    for (const auto& [text, written] : cases) {
        const auto span = UnitTimeSpan::TryParse(text);
        EXPECT_EQ(span ? span->ToString() : "refused", written) << text;
    }
}

// In "5 s 55" the number is 5, and removing every 5 leaves the unit s. In "12 h 1" removing 12
// leaves "h 1", which is no unit, so the text is refused.
TEST(UnitTimeSpanTest, TheUnitIsWhatIsLeftOnceTheNumberIsTakenOutWhereverItRecurs) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1.5 days", "1.50d"}, {"2 h", "2.00h"},      {"3ms", "3.00ms"},         {"10 minutes", "10.00m"},
        {"2 h 2", "2.00h"},    {"7sec7", "7.00s"},    {"1.5 days 1.5", "1.50d"}, {"5 s 5 5", "5.00s"},
        {"5 s 55", "5.00s"},   {"12 h 1", "refused"}, {"1 day 12", "refused"},   {"55 s 5", "refused"},
    };
    for (const auto& [text, written] : cases) {
        const auto span = UnitTimeSpan::TryParse(text);
        EXPECT_EQ(span ? span->ToString() : "refused", written) << text;
    }
}

TEST(UnitTimeSpanTest, ComparesByLengthAndPicksTheUnitThatReadsBest) {
    EXPECT_EQ(UnitTimeSpan::Parse("0.1s"), UnitTimeSpan::Parse("100ms"));
    EXPECT_TRUE(UnitTimeSpan::Parse("1.5h") > 89min);
    // A length far beyond a year must still compare as the greater one.
    EXPECT_GT(UnitTimeSpan::Parse("99999999 weeks"), UnitTimeSpan::OneYear);

    const std::pair<TimeSpan, std::string_view> cases[] = {{100ms, "100.00ms"}, {3min, "180.00s"}, {3h, "180.00m"},
                                                           {24h, "24.00h"},     {36h, "1.50d"},    {168h, "1.00w"}};
    for (const auto& [length, written] : cases) {
        UnitTimeSpan span(length);
        // The next larger unit is not always taken: 3 minutes are written as 180.00s, while 36
        // hours become 1.50d.
        span.ConvertToProperTimeUnit(true);
        EXPECT_EQ(span.ToString(), written);
    }
}

// Text that is no date gives the first day of year 1. The cases are an empty text, 29 February
// outside a leap year, hour 25 with minute 61, a letter at the end, and one digit too many.
TEST(DateTextTest, OnlyARealDateIsRead) {
    EXPECT_EQ(DateText::FormatForReading(DateText::Parse("20240229235958")), "2024/02/29 23:59");
    for (const std::string_view text : {"", "20230229000000", "20240101256100", "2024010100000x", "202401010000000"}) {
        EXPECT_EQ(DateText::Format(DateText::Parse(text)), "00010101000000") << text;
    }
}

TEST(ZandrixVersionTest, ComparesPartByPart) {
    EXPECT_EQ(ZandrixVersion::CompareToCurrentEngineVersion("1.0.0F1"), 0);
    EXPECT_LT(ZandrixVersion::CompareToCurrentEngineVersion("1.0.0b7"), 0);
    // The third number decides before the letter: 10 beats 0 although the suffix is a1.
    EXPECT_GT(ZandrixVersion::CompareToCurrentEngineVersion("1.0.10a1"), 0);
}

using DeviceQueriesTest = SdkTest;

// API level 30 takes the initiating package, and 28 the installing one. A text without an API
// level also falls back to the installing package, and one that names no Android version logs an
// error besides.
TEST_F(DeviceQueriesTest, TheInstallerIsAskedForInTheWayThatTheSystemVersionAllows) {
    Local<Services::LocalAppEnvironment>().initiatingPackageName = "initiator";
    Local<Services::LocalAppEnvironment>().installerPackageName = "installer";
    const std::pair<std::string, std::string> cases[] = {{"Android OS 11 / API-30", "initiator"},
                                                         {"Android OS 9 / API-28", "installer"},
                                                         {"Android OS 10.1.2", "installer"},
                                                         {"Toaster 12", "installer"}};
    for (const auto& [osText, source] : cases) {
        host.info.osText = osText;
        EXPECT_EQ(PlatformUtility::GetInstallerPackageName(), source) << osText;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot extract OS version from string: Toaster 12"));
}

// Makes the same 60-pixel drag twice. The threshold of 100 counts when the call creates the
// dispatcher, but not when the scroll view was built first.
TEST_F(DeviceQueriesTest, OnlyAnEventDispatcherMadeForTheCallTakesItsDragThreshold) {
    // A press that moves 60 pixels over a button in a scroll view is a tap below the threshold and a drag above it.
    const auto buildScrollView = [this] {
        Build(R"({"Canvas": {}, "children": {"View": {
            "RectTransform": {"sizeDelta": 1000}, "Image": {}, "ScrollView": {"content": "Content", "vertical": false},
            "children": {"Content": {"RectTransform": {"sizeDelta": [3000, 1000]},
                                     "children": {"Item": {"template": "templates/ui/Button"}}}}}}})");
    };
    const auto clicksOfAShortDrag = [this] {
        int clicks = 0;
        Find<Engine::Button>("Item").onClick.Subscribe([&clicks] { ++clicks; });
        const Engine::Vec2 start = *Engine::EventSystem::FindTapPoint("Item");
        Press(start);
        MoveTo(start + Engine::Vec2(60, 0), 5);
        Release();
        return clicks;
    };
    // The first half proves something only if no dispatcher exists before the call.
    ASSERT_FALSE(app->FindLocal<Engine::EventSystem>());
    InputUtility::CreateEventSystem(100);
    buildScrollView();
    EXPECT_EQ(clicksOfAShortDrag(), 1);

    Restart();
    buildScrollView();
    InputUtility::CreateEventSystem(100);
    // The threshold of 100 was not taken over, so 60 pixels count as a drag and the button gets no
    // click.
    EXPECT_EQ(clicksOfAShortDrag(), 0);
}

TEST_F(DeviceQueriesTest, TheSafestAreaIsCentredAndANotchIsSimulatedOnlyInTheTools) {
    host.Resize(1125, 2436);
    host.screen.safeArea = {10, 20, 1115, 2316};
    // The wider margin of each pair is used on both sides. Left 10 and right 0 give 10, so the
    // width is 1125 - 20 = 1105; bottom 20 and top 100 give 100, so the height is 2436 - 200 =
    // 2236.
    EXPECT_EQ(ScreenUtility::GetSafestArea(true), (Engine::Rect{{10, 100}, {1105, 2236}}));

    host.info.isEditor = true;
    // In the editor the host's own safe area is ignored, and 132 pixels go at both ends: 2436 -
    // 264 = 2172.
    EXPECT_EQ(ScreenUtility::GetSafestArea(true), (Engine::Rect{{0, 132}, {1125, 2172}}));
}

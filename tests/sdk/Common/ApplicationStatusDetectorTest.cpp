/*
 * Checks what the status detector tells its subscribers about suspensions and screen turns, and
 * how it loads text from the web. The simulated host provides the clock and the orientation, so
 * absences can be measured exactly. Web requests go to a small local server instead.
 */
#include "sdk/Common/ApplicationStatusDetector.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/SdkTest.h"

using namespace std::chrono_literals;
using namespace testing;
using Platform::Orientation;
using Zandrix::ApplicationStatusDetector;

namespace {

class ApplicationStatusDetectorTest : public SdkTest {
protected:
    /// The changes that are reported while the device passes through `turns`, starting in the first.
    std::vector<Orientation> Turn(const std::vector<Orientation>& turns) {
        Restart();
        std::vector<Orientation> changes;
        // Set before the detector is first used in this run, so that the starting orientation
        // isn't itself reported as a turn.
        host.screen.orientation = turns.front();
        ApplicationStatusDetector::Instance().OnChangeOrientation.Subscribe(
            [&changes](Orientation orientation) { changes.push_back(orientation); });
        for (const Orientation turn : turns) {
            host.screen.orientation = turn;
            RunFor(0.2);
        }
        return changes;
    }
};

} // namespace

TEST_F(ApplicationStatusDetectorTest, RepeatedPausesAreOneSuspensionTimedFromTheFirst) {
    int suspensions = 0;
    std::vector<Zandrix::TimeSpan> absences;
    ApplicationStatusDetector::Instance().OnSuspend.Subscribe([&] { ++suspensions; });
    ApplicationStatusDetector::Instance().OnResume.Subscribe([&](auto away) { absences.push_back(away); });

    // A resume without a pause before it must be ignored, or there would be a second absence.
    app->Pause(false);
    app->Pause(true);
    host.PassTime(1min);
    // Pauses once more before returning. The minute since the first pause still counts: 1 + 2 = 3
    // minutes.
    StayAway(2min);
    EXPECT_EQ(suspensions, 1);
    EXPECT_THAT(absences, ElementsAre(3min));
}

TEST_F(ApplicationStatusDetectorTest, OnlyTurnsBetweenScreenOrientationsAreReported) {
    using enum Orientation;
    EXPECT_THAT(Turn({Portrait, LandscapeLeft}), IsEmpty());

    // The same turn that went unreported above is now reported, so the screen's allowed
    // orientations decide.
    host.screen.allowedOrientations = 4;
    // Lying face up isn't a screen orientation, so returning from it to portrait isn't a turn.
    // Starting face up, as in the next line, makes the first portrait the starting point.
    EXPECT_THAT(Turn({Portrait, FaceUp, Portrait, LandscapeLeft}), ElementsAre(LandscapeLeft));
    EXPECT_THAT(Turn({FaceUp, Portrait, LandscapeRight}), ElementsAre(LandscapeRight));
}

TEST_F(ApplicationStatusDetectorTest, AWebTextGoesToOneHandlerAndAFailureToTheOther) {
    const LocalHttpServer server({{"/news", {.body = "hello"}}});
    std::vector<std::string> texts;
    std::vector<std::string> errors;
    for (const std::string path : {"/news", "/missing"}) {
        ApplicationStatusDetector::Instance().LoadWebText(
            server.Url(path), [&](const std::string& text) { texts.push_back(text); },
            [&](const std::string& error) { errors.push_back(error); });
    }
    // Counts both lists together, so the wait ends whichever handlers were called, and the checks
    // below tell whether they were the right ones.
    ASSERT_TRUE(RunUntil(LocalHttpServer::Patient([&] { return texts.size() + errors.size() == 2; })));
    EXPECT_THAT(texts, ElementsAre("hello"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("404")));
}

/*
 * Checks what belongs to the run of an app as a whole: its clock, input, preferences, files and
 * posted work, and that a restart begins from nothing. The tests drive the fixture's `app` frame
 * by frame and end or renew it with Restart, Kill and Boot, while the host's data directory
 * carries files from one app to the next.
 */
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/FileSizeCap.h"

#include <fmt/core.h>

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

using RunTest = ProbeTest;

TEST_F(RunTest, ASecondAppSharesNothingWithTheFirst) {
    const Ref<Probe> old = MakeProbe("Old");
    const int firstId = old->InstanceId();
    // Drawing a number moves the shared generator on; the second app has to begin at the same
    // number again.
    const std::uint64_t firstDraw = Random::Shared().Bits();
    Time::SetScale(3);
    Step(5);
    app->Post([] { ADD_FAILURE() << "posted to the first app"; });
    host.RunInBackground({}, [] { ADD_FAILURE() << "started by the first app"; });

    Restart();
    EXPECT_EQ(TakeDiary(), "");
    EXPECT_THAT(Scene::Instance().Roots(), IsEmpty());
    EXPECT_EQ(MakeProbe("New").InstanceId(), firstId);
    EXPECT_FALSE(old);
    EXPECT_EQ(Random::Shared().Bits(), firstDraw);
    // This frame gives the work left over from the first app its chance to run, and must come out
    // as one unscaled sixtieth of a second.
    Step();
    EXPECT_DOUBLE_EQ(Time::Now(), 1.0 / 60);
}

TEST_F(RunTest, EveryFrameAtTheTargetRateHasExactlyOneFixedStep) {
    // 100,000 frames are about 28 minutes of play, long enough for rounding errors to add up to a
    // frame with no fixed step or with two.
    for (int frame = 1; frame <= 100'000; ++frame) {
        app->RunFrame(1.0 / 60);
        ASSERT_EQ(std::lround(Time::FixedNow() * 60), frame);
    }
}

TEST_F(RunTest, ATapWithinOneFrameBeginsAndEndsAndAReservedTouchNeverReachesTheGame) {
    Input& input = Input::Instance();
    // Runs a frame for each call, so every expectation below is about the frame after the previous
    // one.
    const auto nextPhase = [&] {
        Step();
        return input.FirstTouch() ? EnumName(input.FirstTouch()->phase) : "none";
    };
    input.Press({5, 5});
    input.Release();
    input.Press({9, 9});
    EXPECT_EQ(nextPhase(), "Began");
    EXPECT_EQ(nextPhase(), "Ended");
    EXPECT_EQ(nextPhase(), "Began");
    EXPECT_EQ(nextPhase(), "Stationary");
    input.SetReserved(true);
    EXPECT_EQ(nextPhase(), "Ended");
    // Lifting the reservation does not give the game a touch that is still down: it sees none,
    // while RawTouch goes on following the finger, here by 20 - 9 = 11.
    input.SetReserved(false);
    input.Move({20, 9});
    EXPECT_EQ(nextPhase(), "none");
    EXPECT_EQ(input.RawTouch()->delta, (Vec2{11, 0}));
}

TEST_F(RunTest, PreferencesAreSavedWhenTheAppIsPausedAndADamagedFileIsSetAside) {
    MakeProbe("P");
    // The value is set inside the pause hook, so it is found again only if saving comes after the
    // hooks.
    When("P.pause", [](Probe&) { Preferences::Instance().SetInt("level", 4); });
    app->Pause(true);
    Preferences::Instance().SetInt("unsaved", 1);
    Kill();
    Boot();
    EXPECT_EQ(Preferences::Instance().GetInt("level"), 4);
    EXPECT_FALSE(Preferences::Instance().Has("unsaved"));

    // Each damaged file is kept, and one set aside earlier is not written over.
    for (const std::string_view aside : {"preferences.json.damaged", "preferences.json.damaged.2"}) {
        // The text breaks off inside a string, so it is not valid JSON. It contains the name
        // expected for its copy, which makes the two damaged files differ.
        const std::string damaged = fmt::format(R"({{"level": "{})", aside);
        Files::Write(host.DataDirectory() / "preferences.json", damaged);
        Restart();
        EXPECT_EQ(Preferences::Instance().GetInt("level", -1), -1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(Files::Read(host.DataDirectory() / aside), damaged);
    }
}

TEST_F(RunTest, PreferencesThatCannotBeReadAreNeitherSetAsideNorSavedOver) {
    // Reading a directory fails as reading a failing disk would, even for the superuser.
    const auto path = host.DataDirectory() / "preferences.json";
    std::filesystem::create_directories(path);
    Restart();
    Preferences::Instance().SetInt("level", 4);
    EXPECT_FALSE(Preferences::Instance().Save());
    // Loading and the refused save leave exactly one error between them.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path.string())));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
}

TEST_F(RunTest, AWriteThatIsCutOffLeavesTheOldContentWhole) {
    const auto path = host.DataDirectory() / "save";
    Files::Write(path, "old");

    std::string message;
    try {
        // The cap lasts until the end of the try block, so the reading below is not affected by
        // it.
        const FileSizeCap cap(100);
        Files::Write(path, std::string(1000, 'x'));
    } catch (const FileError& error) {
        message = error.what();
    }

    // This also fails if the write did not throw, since the message is then still empty.
    EXPECT_THAT(message, HasSubstr(path.string()));
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(RunTest, WhatPostedWorkMakesHasAFrameBeforeItsFirstFixedStepAsWhatATouchMakes) {
    app->Post([] { MakeProbe("Posted"); });
    Step();
    EXPECT_EQ(TakeDiary(), "Posted.create Posted.start Posted.update Posted.late");
    Step();
    EXPECT_EQ(TakeDiary(), "Posted.fixed Posted.update Posted.late");
}

using MailboxThreadsTest = AppTest;

TEST_F(MailboxThreadsTest, WorkPostedFromManyThreadsRunsOnTheMainThreadInOrder) {
    constexpr int Each = 500;
    std::array<int, 4> received{};
    std::vector<std::jthread> threads;
    for (int& count : received) {
        threads.emplace_back([this, &count] {
            for (int number = 0; number < Each; ++number) {
                // `count` is the next number expected from its thread. It grows only on the main
                // thread and in order, so a single number out of turn keeps it below 500.
                app->Post([this, &count, number] { count += app->IsMainThread() && count == number; });
            }
        });
        // Frames run while the threads are still posting, so that posting and emptying the mailbox
        // overlap.
        Step();
    }
    // Destroying a jthread joins it, so all the work has been posted before the last frame, which
    // must run it while `received` still exists.
    threads.clear();
    Step();
    EXPECT_THAT(received, testing::Each(Each));
}

} // namespace

/*
 * Checks the desktop host piece by piece, without starting the game: frame pacing, sound mixing
 * and the opening of links. The pacer gets made-up times and the mixer fills a buffer, so neither
 * needs a display or a sound device. The link test does start a process, a script standing in for
 * the system's opener.
 */
#include "engine/core/Files.h"
#include "host/TemporaryDirectory.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Machine.h"
#include "host/desktop/Speakers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace Host;
using namespace std::chrono_literals;

namespace {

TEST(FramePacerTest, SixtyFramesRunInASecondWhateverTheDisplayDoes) {
    for (const int refreshRate : {20, 50, 60, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int refresh = 1; refresh <= refreshRate; ++refresh) {
            // Times fall one millisecond before each refresh. At 20 Hz about three frames are due
            // each time, at 144 Hz often none, yet the sum must be 60.
            frames += pacer.TakeDueFrames(FramePacer::Clock::time_point(1'000'000'000ns * refresh / refreshRate - 1ms));
        }
        EXPECT_EQ(frames, 60) << refreshRate;
    }
}

TEST(FramePacerTest, ALongStallIsNotMadeUpFor) {
    FramePacer pacer;
    const FramePacer::Clock::time_point late(5s);
    EXPECT_EQ(pacer.TakeDueFrames(late), FramePacer::MaxFramesAtOnce);
    // The frames beyond the limit are dropped, so asking again at the same time yields none.
    EXPECT_EQ(pacer.TakeDueFrames(late), 0);
}

TEST(SpeakersTest, VoicesAddUpAndAnOctaveHigherEndsInHalfTheTime) {
    constexpr std::size_t Second = 48000;
    // 8000 samples at 8000 Hz last one second; at double pitch they last half a second.
    const auto hum = std::make_shared<Platform::Sound>(Platform::Sound{std::vector<float>(8000, 0.5f), 8000});
    Speakers speakers;
    speakers.Start(hum, 2, false, {.left = 1, .right = 0});
    const auto looped = speakers.Start(hum, 1, true, {.left = 0.5f, .right = 0.5f});
    std::vector<float> stereo(2 * 2 * Second);
    const auto heardAt = [&stereo](double seconds) {
        // Left and right samples alternate, so the offset is doubled to begin on a left one.
        return std::span(stereo).subspan(2 * static_cast<std::size_t>(seconds * Second), 2);
    };
    const auto near = [](float level) { return testing::FloatNear(level, 0.03f); };

    speakers.Mix(stereo);
    // Left is 0.5 from the first voice plus 0.25 from the looped one; right has only the looped
    // one. After half a second just 0.25 remains on both sides.
    EXPECT_THAT(heardAt(0.49), testing::ElementsAre(near(0.75f), near(0.25f)));
    EXPECT_THAT(heardAt(0.55), testing::ElementsAre(near(0.25f), near(0.25f)));
    EXPECT_THAT(heardAt(1.5), testing::ElementsAre(near(0.25f), near(0.25f)));

    speakers.Stop(looped);
    speakers.Mix(stereo);
    // The buffer still holds the previous mix, so silence has to be written over it.
    EXPECT_THAT(heardAt(0.1), testing::ElementsAre(0, 0));
}

TEST(MachineTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"file:///etc/passwd", "--help", "/usr/bin/yes", ""}) {
        EXPECT_THROW(Machine::OpenLink(link), std::runtime_error) << link;
    }
}

TEST(MachineTest, ALinkReachesTheBrowserWholeWhateverAShellWouldMakeOfIt) {
    const TemporaryDirectory bin;
    const std::filesystem::path opener = bin.Path() / "xdg-open";
    // The script puts each argument in brackets and writes them to a file beside itself.
    Engine::Files::Write(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.arguments\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string link = "https://example.com/?a=1&b=$(true); x";

    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", bin.Path().c_str(), 1);
    // A failed expectation does not leave the test, so the search path is restored below in either
    // case.
    EXPECT_NO_THROW(Machine::OpenLink(link));
    setenv("PATH", searchPath.c_str(), 1);

    const auto arguments = [&bin] { return Engine::Files::Read(bin.Path() / "xdg-open.arguments").value_or(""); };
    // The opener may still be running when the call returns, so its file is awaited for up to ten
    // seconds.
    for (int tries = 0; tries < 1000 && arguments().empty(); ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    // A single pair of brackets proves that the link arrived as one argument, with nothing split
    // or expanded.
    EXPECT_EQ(arguments(), "[" + link + "]");
}

} // namespace

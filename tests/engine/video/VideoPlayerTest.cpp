/*
 * Encodes a tiny film in memory, plays it through VideoPlayer and looks at the colours in the
 * player's texture. Film makes two frames of one second each, and RunFor moves the clock so that a
 * known frame should be showing. Files without a usable video must be refused when they are
 * loaded, with their name in the error.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Texture.h"
#include "host/headless/VideoEncoder.h"
#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class VideoPlayerTest : public AppTest {
protected:
    /// A second of red and a second of blue, with the top left quarter white.
    static std::string Film() {
        // At one frame a second, each picture added lasts a whole second.
        Host::VideoEncoder encoder(32, 32, 1);
        for (const Color color : {Red, Blue}) {
            Picture frame(32, 32, color);
            for (int index = 0; index < 16 * 16; ++index) {
                // Walks the 256 pixels of the top left quarter row by row: index 17 is column 1,
                // row 1.
                frame.At(index % 16, index / 16) = Pixel::From(Color::White());
            }
            // The flag is set for blue, the last frame of the film.
            encoder.Add(frame, color == Blue);
        }
        return encoder.Bytes();
    }

    // The default point is the middle of the lower right quarter, away from the white one and from
    // the seams, where video compression blurs colours. The tolerance allows for small losses
    // elsewhere.
    static bool Shows(const VideoPlayer& player, Color color, int column = 24, int row = 24) {
        const Color off = player.MyTexture()->Content().At(column, row).ToColor() - color;
        return glm::length(Vec4{off.r, off.g, off.b, off.a}) < 0.05f;
    }
};

TEST_F(VideoPlayerTest, AClipPlaysUprightIntoItsTextureAndEndsOrLoops) {
    WriteAsset("videos/flag.ogv", Film());
    auto& once = *Build(R"({ "VideoPlayer": { "clip": "videos/flag.ogv" } })").GetComponent<VideoPlayer>();
    auto& looped =
        *Build(R"({ "VideoPlayer": { "clip": "videos/flag.ogv", "loop": true } })").GetComponent<VideoPlayer>();
    once.Prepare();
    ASSERT_TRUE(once.IsPrepared());
    EXPECT_TRUE(Shows(once, Red));
    // White at the top left and the film's colour at the lower right show that the picture is not
    // upside down.
    EXPECT_TRUE(Shows(once, Color::White(), 8, 8));

    once.Play();
    // This player was not prepared beforehand, so Play has to work without it.
    looped.Play();
    RunFor(1.5);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(Shows(once, Blue));
    RunFor(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // After 2.5 seconds the looped film is half a second into its second round, so it shows red
    // again.
    EXPECT_TRUE(Shows(looped, Red));

    once.Play();
    // Playing a clip that has ended starts it from the first frame at once.
    EXPECT_TRUE(Shows(once, Red));
}

TEST_F(VideoPlayerTest, AFileThatHoldsNoVideoIsRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"videos/empty.ogv", ""}, {"videos/text.ogv", "not a video"}, {"videos/cut.ogv", Film().substr(0, 200)}};
    for (const auto& [name, bytes] : cases) {
        WriteAsset(name, bytes);
        // Before C++20 a lambda could not capture a structured binding by name; the init capture
        // avoids that.
        EXPECT_THAT([&file = name] { Resources::Instance().Load<VideoClip>(file); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(std::filesystem::path(name).filename())));
    }
}

} // namespace

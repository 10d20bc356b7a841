/*
 * Runs the built game as a separate program on a private X server and judges it by the pixels of
 * that server's screen, its exit status and what it prints. Each test works in its own temporary
 * home, which holds a copy of the executable and its assets with a first scene of flat colours. A
 * test that wants a window must call StartDisplay before StartGame, because the game is handed the
 * display number that the server printed. Conditions on the screen are polled, as nothing tells
 * the test when a frame has been drawn.
 */
#include "engine/core/Files.h"
#include "host/TemporaryDirectory.h"
#include "tests/host/desktop/Process.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

/// Blue, with a red button over the top left quarter. Pressing it turns all the blue green.
constexpr std::string_view ButtonScene = R"({ "children": {
    "Camera": { "tag": "MainCamera", "Camera": { "background": "#0000ff" } },
    "Flash": { "position": [0, 0, 10], "ParticleSystem": {
        "burst": 1, "speed": 0, "size": 15, "life": 1000, "material": { "color": "#00ff00", "glow": 1 },
        "mesh": { "shapes": [{ "box": 1 }] }
    } },
    "Canvas": { "Canvas": {}, "children": { "Button": {
        "RectTransform": { "anchorMin": [0, 0.5], "anchorMax": [0.5, 1], "sizeDelta": 0 },
        "Image": { "color": "#ff0000" },
        "Button": { "onClick": ["Flash:Play"] }
    } } }
} })";

// The condition is checked first and the clock only after a failed check, so one that already
// holds costs no wait. After 60 seconds of failed checks the answer is false, and the caller
// decides what to print.
bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// Starts a copy of the real executable, beside the real assets with another first scene.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The link leads to the running test program, so the game and its assets are expected in
        // the same build directory. Both are copied because two of the asset files are overwritten
        // below.
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
        fs::copy_file(built / "hoist-away", home / "hoist-away");
        fs::copy(fs::canonical(built / "assets"), home / "assets", fs::copy_options::recursive);
        Engine::Files::Write(home / "assets/scenes/Main.json", ButtonScene);
        Engine::Files::Write(home / "assets/Settings/ConsentManager.json", R"({"shouldShowConsentDialog": false})");
    }

    // The server picks a free display number itself and prints it to descriptor 1, which lands in
    // server.log. The pattern wants the number with its line end, so a half-written "1" of "12" is
    // not taken for the display. An assertion here leaves only this helper, hence
    // ASSERT_NO_FATAL_FAILURE around each call.
    void StartDisplay() {
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-fbdir", home,
                                                "-nolisten", "tcp", "-noreset"},
                       home / "server.log");
        ASSERT_TRUE(Eventually([this] {
            const std::string said = server->Output();
            std::smatch number;
            display = std::regex_search(said, number, std::regex("(^|\n)(\\d+)\n")) ? ":" + number.str(2) : "";
            return !display.empty();
        })) << server->Output();
    }

    // The environment is emptied first, so the user's own settings cannot sway the result. Giving
    // another `setting` replaces the audio one rather than adding to it.
    Process StartGame(const std::string& setting = "SDL_AUDIODRIVER=none") const {
        // D-Bus and the graphics driver are unloaded with memory still held, which would be reported as leaks.
        return {{"env", "-i", "DISPLAY=" + display, "HOME=" + home.string(), "LANG=en_US.UTF-8",
                 "ASAN_OPTIONS=detect_leaks=0", setting, home / "hoist-away"},
                home / "game.log"};
    }

    // The search comes first because the words after it act on the window it found.
    void Xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", "DISPLAY=" + display, "xdotool", "search", "--name", "Hoist Away"});
        Process tool(words, home / "xdotool.log");
        EXPECT_EQ(tool.Wait(), 0) << tool.Output();
    }

    /// Which of red, green and blue are bright at that pixel of the display, counted from its top left: "r--".
    std::string ColorAt(int x, int y) const {
        // The server keeps its screen as a window dump: a header of big-endian words, a colour table, the pixels.
        enum Word { HeaderBytes = 0, RowBytes = 12, ColorCount = 19 };
        constexpr int ColorBytes = 12;
        std::ifstream dump(home / "Xvfb_screen0", std::ios::binary);
        std::array<std::uint32_t, ColorCount + 1> header{};
        dump.read(reinterpret_cast<char*>(header.data()), sizeof header);
        // With rows of 3200 bytes, the pixel (380, 200) lies 200 * 3200 + 4 * 380 = 641520 bytes
        // after the colour table.
        dump.seekg(ntohl(header[HeaderBytes]) + ntohl(header[ColorCount]) * ColorBytes + ntohl(header[RowBytes]) * y +
                   4 * x);
        // The bytes of a pixel come as blue, green, red. At the end of the file get() gives -1, so
        // a screen that cannot be read yet looks dark and the polling goes on.
        const bool blue = dump.get() > 127;
        const bool green = dump.get() > 127;
        const bool red = dump.get() > 127;
        return {red ? 'r' : '-', green ? 'g' : '-', blue ? 'b' : '-'};
    }

    // Declared before the server and so destroyed after it: the server's log and screen file lie
    // in this directory.
    Host::TemporaryDirectory scratch;
    const fs::path home = scratch.Path();
    std::optional<Process> server;
    std::string display;
};

TEST_F(WindowTest, TheGameOpensUprightGetsSideBarsTakesAClickAndQuitsWithNoSoundDevice) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = StartGame();
    // The points lie on either side of the screen's centre (400, 300), where the corner of the red
    // quarter meets the blue in a centred window.
    ASSERT_TRUE(Eventually([&] { return ColorAt(380, 200) == "r--" && ColorAt(420, 400) == "--b"; })) << game.Output();
    EXPECT_EQ(ColorAt(420, 200), "--b");
    EXPECT_EQ(ColorAt(380, 400), "--b");

    // At 3:4 the game now spans the columns from 175 to 625.
    Xdotool({"windowmove", "0", "0", "windowsize", "800", "600"});
    // Ten pixels inside each edge the game must show, and ten pixels outside, at 165 and 635, the
    // bars must be black.
    ASSERT_TRUE(Eventually([&] { return ColorAt(185, 20) == "r--" && ColorAt(615, 400) == "--b"; })) << game.Output();
    EXPECT_EQ(ColorAt(165, 20), "---");
    EXPECT_EQ(ColorAt(635, 400), "---");

    // The button now covers columns 175 to 400 and rows 0 to 300, so this click lands on it.
    Xdotool({"mousemove", "390", "200", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return ColorAt(500, 400) == "-g-"; })) << game.Output();

    // A status of 0 means that the game quit by itself when asked; Terminate would give -1 had the
    // signal killed it.
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.Output(), testing::AllOf(HasSubstr("no sound device"), testing::Not(HasSubstr("Error"))));
    EXPECT_TRUE(fs::exists(home / ".local/share/hoist-away"));
}

TEST_F(WindowTest, WithNowhereToKeepSavedGamesItSaysSoAndPlaysOn) {
    // With a plain file of this name, no directory can be made beneath it.
    Engine::Files::Write(home / ".local", "a file where the data directory belongs");
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = StartGame();
    ASSERT_TRUE(Eventually([&] { return ColorAt(380, 200) == "r--"; })) << game.Output();
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.Output(),
                HasSubstr("Progress is kept only until the game quits: there is no place to keep saved games"));
}

TEST_F(WindowTest, WithNoDisplayItSaysSoInOneLine) {
    // StartDisplay is left out on purpose, so DISPLAY is passed empty.
    Process game = StartGame();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Output(), "Hoist Away cannot run: there is no display to open a window on\n");
}

TEST_F(WindowTest, WithAnOlderOpenGlItSaysSoInOneLine) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game = StartGame("MESA_GLES_VERSION_OVERRIDE=2.0");
    EXPECT_EQ(game.Wait(), 1);
    // The pattern must match the whole output and cannot cross a line end, so a second line would
    // fail it.
    EXPECT_THAT(game.Output(), testing::MatchesRegex("Hoist Away cannot run: [^\n]*OpenGL ES 3[^\n]*\n"));
}

} // namespace

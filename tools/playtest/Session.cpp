/*
 * Runs the app on a headless host and gives callers the means to play it. The constructor prepares
 * the host and the replaced assets, then launches the app; from there time passes only through
 * Step, on which waits and taps are built. Step also drains the host's log into the error count
 * before it calls the hook. The frame count, the error count and the scratch directory belong to
 * the session and outlive a restart of the app.
 */
#include "tools/playtest/Session.h"

#include "app/Setup.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/data/Resources.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "host/ShippedAssets.h"

#include <fmt/format.h>

using namespace Engine;

namespace Playtest {

namespace {

constexpr double LaunchLimitSeconds = 90;

/// The shipped remote values, with another pattern.
std::string RemoteValuesWith(int pattern) {
    constexpr std::string_view Key = "grouping_stage_pattern";
    const auto shipped = Host::FindShippedAsset("remote-config.json").value();
    std::string text = fmt::format(R"({{"{}": {})", Key, pattern);
    // The shipped entry for the key is skipped, since the new one already stands at the front and
    // would otherwise appear twice.
    for (const auto& [key, value] : Reader::Parse(Files::Read(shipped).value(), shipped.string()).Members()) {
        if (key != Key) {
            text += fmt::format(R"(, "{}": {})", key, value.ToJson());
        }
    }
    return text + "}";
}

} // namespace

Session::Session(const Setup& setup)
    : host(setup.data.empty() ? scratch.Path() / "data" : setup.data), verbose(setup.verbose) {
    host.seed = setup.seed;
    host.info.language = setup.language;
    host.Resize(setup.size.x, setup.size.y);
    // Given stages win over a given pattern, because ServeStages writes remote values of its own.
    if (!setup.stages.empty()) {
        ServeStages(setup.stages);
    } else if (setup.pattern) {
        Serve("remote-config.json", RemoteValuesWith(*setup.pattern));
    }
    // These come last, so that they replace a file of the same name served above, and before the
    // launch, so that the app starts with them.
    for (const auto& [fileName, text] : setup.assets) {
        Serve(fileName, text);
    }
    Launch();
}

Session::~Session() {
    if (app) {
        // The app gets its notice while the host still exists: members go in reverse order, the
        // app before the host and the scratch directory last.
        app->Quit();
    }
}

void Session::Launch() {
    ++launches;
    SetUpApp(app.emplace(host));
}

void Session::Restart(bool isKilled) {
    // A killed app gets no call to Quit, so whatever it would do on that notice does not happen.
    if (!isKilled) {
        app->Quit();
    }
    // Pending alerts carry callbacks from the old app, and Dismiss would otherwise press them
    // after the relaunch.
    host.alerts.clear();
    app.reset();
    Launch();
}

void Session::Serve(const std::string& fileName, const std::string& text) {
    const auto path = scratch.Path() / "assets" / fileName;
    Files::Write(path, text);
    host.ReplaceAsset(fileName, path);
}

void Session::ServeStages(const std::vector<std::string>& stages) {
    const bool isGroup = stages.size() > 1;
    // The separator closes one string and opens the next: stages A and B become "stages/A",
    // "stages/B".
    const std::string names = fmt::format(R"("stages/{}")", fmt::join(stages, R"(", "stages/)"));
    // Pattern 1 goes with the table Groups1.json, which holds the group; a single stage is served
    // through Levels.json with pattern 0.
    Serve("remote-config.json", RemoteValuesWith(isGroup ? 1 : 0));
    if (isGroup) {
        Serve("tables/Groups1.json", fmt::format(R"({{"levelInfoList": [{{"stageList": [{}]}}]}})", names));
    } else {
        Serve("tables/Levels.json", fmt::format(R"({{"levelInfoList": [{{"stageTemplate": {}}}]}})", names));
    }
}

void Session::Step() {
    host.Step();
    ++frameCount;
    // Taken before the hook runs, so that the hook sees the errors of this frame, and printed
    // times match the frame that logged them.
    Errors();
    if (afterFrame) {
        afterFrame();
    }
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
    // The limit is rounded to whole frames. The condition is tested before the first frame and
    // once more after the last, so a limit of 0 can still succeed.
    const std::int64_t lastFrame = frameCount + std::lround(limitSeconds / Host::HeadlessHost::FrameSeconds);
    while (!done()) {
        if (frameCount >= lastFrame) {
            return false;
        }
        Step();
    }
    return true;
}

void Session::Tap(Vec2 pixel) {
    Input::Instance().Press(pixel);
    // Press and release each get a frame of their own, so that the game sees the finger down
    // before it sees it up.
    Step();
    Input::Instance().Release();
    Step();
}

bool Session::TapOn(std::string_view name) {
    const auto pixel = EventSystem::FindTapPoint(name);
    if (pixel) {
        Tap(*pixel);
    }
    return pixel.has_value();
}

bool Session::CanTap(std::string_view name) {
    return EventSystem::FindTapPoint(name).has_value();
}

bool Session::TapToStart() {
    const Ref<SceneObject> watcher = Scene::Instance().Find("FirstTap");
    // Shares of the screen: in front of the floor, or else high on the wall.
    for (const Vec2 spot : {Vec2{0.5f, 0.14f}, Vec2{0.3f, 0.18f}, Vec2{0.3f, 0.86f}}) {
        const Vec2 pixel = spot * Vec2(host.screen.width, host.screen.height);
        // A spot counts only if a touch there reaches the watcher, not something that covers it.
        // On a screen of 540 by 960 the first spot is pixel (270, 134.4).
        if (watcher && EventSystem::Reaches(pixel, *watcher)) {
            Tap(pixel);
            return WaitUntil([watcher] { return !watcher->IsActive(); }, 1);
        }
    }
    return false;
}

bool Session::Dismiss() {
    if (!host.alerts.empty()) {
        const auto press = std::move(host.alerts.front().press);
        // The alert leaves the list before its callback runs, so the callback may add alerts
        // without disturbing the removal.
        host.alerts.erase(host.alerts.begin());
        press(0);
        return true;
    }
    // A video that is closed before its end does not pay.
    if (Scene::Instance().Find("Countdown")) {
        return false;
    }
    // The rating prompt is put off by a tap beside it.
    return TapOn("CloseAd") || TapOn("Accept") || TapOn("ConsentFormAccept") ||
           (CanTap("Star4") && TapOn("Background"));
}

bool Session::ReachTitle() {
    // Dismiss runs on each check, and a check that closed something does not count as arrival; the
    // next frame looks again.
    return WaitUntil([this] { return !Dismiss() && CanTap("FirstTap"); }, LaunchLimitSeconds);
}

bool Session::IsShown(PanelType panel) {
    const Ref<Velmora::BasePanel> found = Velmora::PanelSwitcher::Instance().GetPanel(panel);
    return found && found->IsActive();
}

Picture Session::Photograph() {
    if (!photographer) {
        photographer.emplace();
    }
    return photographer->Take();
}

int Session::Errors() {
    for (const auto level : {Platform::LogLevel::Info, Platform::LogLevel::Warning, Platform::LogLevel::Error}) {
        for (const std::string& message : host.TakeLog(level)) {
            // An expected error is not counted and prints only when verbose. A repeated error
            // counts again but prints once, as the set refuses the second insertion.
            const bool isError = level == Platform::LogLevel::Error && !(isExpected && isExpected(message));
            errorCount += isError ? 1 : 0;
            if (isError ? printedErrors.insert(message).second : verbose) {
                fmt::print(stderr, "{:7.2f} {}: {}\n", Seconds(), EnumName(level), message);
            }
        }
    }
    return errorCount;
}

std::set<std::string> Session::TakeErrors() {
    // Drains the log first; messages still waiting in the host would otherwise count as errors
    // after the reset.
    Errors();
    errorCount = 0;
    return std::exchange(printedErrors, {});
}

} // namespace Playtest

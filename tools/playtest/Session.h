#pragma once

#include "engine/core/App.h"
#include "engine/core/math/Math.h"
#include "framework/ui/Panels/BasePanel.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Photographer.h"

#include <map>
#include <set>

namespace Playtest {

struct Setup {
    std::uint64_t seed = 1;
    std::filesystem::path data; ///< Empty for a fresh directory that goes with the session.
    std::string language = "en";
    glm::ivec2 size{540, 960};
    std::optional<int> pattern; ///< The "grouping_stage_pattern" that remote configuration is to serve.
    /// When given, all that the level tables hold: one stage in single play, or more as one group.
    std::vector<std::string> stages;
    std::map<std::string, std::string> assets; ///< Texts by file name, which take the place of all others.
    bool verbose = false;                      ///< Prints warnings and notes as well as errors.
};

/// The real game on the headless host, with a finger to play it and a camera to photograph it.
class Session {
public:
    explicit Session(const Setup& setup);
    ~Session();

    Host::HeadlessHost& Device() { return host; }
    /// Ends the app, with or without notice, and launches it again on the same data.
    void Restart(bool isKilled = false);
    /// How often the app has been launched.
    int Launches() const { return launches; }

    /// Runs one frame.
    void Step();
    void Wait(double seconds);
    /// False when `limitSeconds` pass first.
    bool WaitUntil(const std::function<bool()>& done, double limitSeconds);
    /// Since the session began.
    double Seconds() const { return static_cast<double>(frameCount) * Host::HeadlessHost::FrameSeconds; }

    void Tap(Engine::Vec2 pixel);
    /// False when no tap can reach an element of that name now.
    bool TapOn(std::string_view name);
    static bool CanTap(std::string_view name);
    /// Makes the tap that starts play, away from the parts. False when the game is not waiting for it.
    bool TapToStart();
    /// Answers or closes one thing that covers the game: a dialog, a form, an alert, an ad. False when it did nothing.
    bool Dismiss();
    /// Dismisses whatever comes until a stage waits for its first tap. False when none does in time.
    bool ReachTitle();

    static bool IsShown(PanelType panel);
    Engine::Picture Photograph();

    /// Logged errors and exceptions so far. Each different one is also printed.
    int Errors();
    /// The different ones, which then no longer count.
    std::set<std::string> TakeErrors();

    /// Called after every frame.
    std::function<void()> afterFrame;
    /// Picks out logged errors that are not to count.
    std::function<bool(const std::string&)> isExpected;

private:
    void Launch();
    void Serve(const std::string& fileName, const std::string& text);
    void ServeStages(const std::vector<std::string>& stages);

    Host::TemporaryDirectory scratch;
    Host::HeadlessHost host;
    std::optional<Host::Photographer> photographer;
    std::optional<Engine::App> app;
    std::int64_t frameCount = 0;
    int launches = 0;
    bool verbose;
    int errorCount = 0;
    std::set<std::string> printedErrors;
};

} // namespace Playtest

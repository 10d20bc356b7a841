#pragma once

#include "tests/support/AppTest.h"
#include "tools/playtest/Session.h"

/// The real game, launched as a player launches it. Nothing runs until a test calls `Launch` or `PlayStage`, so that it
/// can arrange the setup first. A test fails if it leaves a logged error that it did not take with `TakeErrors`.
class GameTest : public testing::Test {
protected:
    void TearDown() override;

    /// Named as for `Engine::Resources`. A stage written so can be listed in `setup.stages`.
    void WriteAsset(std::string_view name, std::string_view text);

    /// Starts the game, and runs it past consent until a stage waits for its first tap.
    void Launch();
    /// The same on the data that the run so far has left.
    void Restart(bool isKilled = false);
    /// Launches single play of one stage, written in place, and makes the first tap.
    void PlayStage(std::string_view json);

    void Step() { session->Step(); }
    void RunFor(double seconds) { session->Wait(seconds); }
    /// Steps until `done` holds; false when `limitSeconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10);

    /// Makes the drags and waits of a script, written in place as in `docs/playtest.md`.
    void Play(std::string_view script);
    /// Waits until a tap can reach the element, and taps it; throws when it never can.
    void TapOn(std::string_view name, double limitSeconds = 30);
    static bool CanTap(std::string_view name) { return Playtest::Session::CanTap(name); }
    static bool IsShown(PanelType panel) { return Playtest::Session::IsShown(panel); }

    /// The first active object of that name; throws when there is none.
    static Engine::SceneObject& Find(std::string_view name);
    template <class T>
    static T& Find(std::string_view name) {
        return *Find(name).GetComponent<T>();
    }

    std::set<std::string> TakeErrors() { return session->TakeErrors(); }

    Playtest::Setup setup;
    std::optional<Playtest::Session> session;

private:
    void ReachTitle();
};

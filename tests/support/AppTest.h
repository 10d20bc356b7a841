#pragma once

#include "engine/core/App.h"
#include "engine/core/scene/Scene.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

/// Runs the real engine on the headless host, over a data directory of its own. A test fails if it leaves a logged
/// error that it did not take with `TakeErrors`.
class AppTest : public testing::Test {
protected:
    /// Calls `Boot`. A fixture whose tests arrange the device or the assets first overrides this with nothing.
    void SetUp() override { Boot(); }
    void TearDown() override;

    /// Makes the app, registers the engine's components and calls `Prepare`.
    void Boot();
    /// What a fixture adds to each new app: components, services, a scene.
    virtual void Prepare() {}
    /// Quits and destroys the app.
    void Shutdown();
    /// Destroys the app with no warning, as when the process is killed.
    void Kill() { app.reset(); }
    /// Shuts down and boots again on the same data.
    void Restart();

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until `done` holds; false when `limitSeconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10);

    // Touches, in pixels from the bottom left. Each runs the frames that it takes.
    void Press(Engine::Vec2 position);
    void MoveTo(Engine::Vec2 position, int frames = 1);
    void Release();
    void Tap(Engine::Vec2 position);
    /// Taps a UI element where a player could; throws when it is hidden or covered.
    void TapOn(const Engine::SceneObject& element);
    /// Of the active objects of that name, the first that a tap can reach.
    void TapOn(std::string_view name);
    static bool CanTap(std::string_view name);

    // Assets are named as for `Engine::Resources`, and are changed before their first use.
    void WriteAsset(std::string_view name, std::string_view text);
    /// Lays a JSON merge patch over the asset.
    void PatchAsset(std::string_view name, std::string_view patch);
    void HideAsset(std::string_view name);

    /// Instantiates a template written in place.
    Engine::SceneObject& Build(std::string_view json);

    /// The first active object of that name; throws when there is none.
    static Engine::SceneObject& Find(std::string_view name);
    template <class T>
    static T& Find(std::string_view name) {
        return *Find(name).GetComponent<T>();
    }

    std::vector<std::string> TakeErrors() { return host.TakeLog(Platform::LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return host.TakeLog(Platform::LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return host.TakeLog(Platform::LogLevel::Info); }

    Host::TemporaryDirectory scratch;
    Host::HeadlessHost host{scratch.Path() / "data"};
    std::optional<Engine::App> app;

private:
    Engine::Vec2 finger{0};
    int builtCount = 0;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Engine::Vec3> IsNear(Engine::Vec3 expected, float tolerance = 1e-4f);
/// Matches a rectangle whose corners are within `tolerance` of those given.
testing::Matcher<Engine::Rect> Spans(Engine::Vec2 min, Engine::Vec2 max, float tolerance = 0.01f);

namespace Engine {
void PrintTo(const Rect& rect, std::ostream* out);
} // namespace Engine

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
} // namespace glm

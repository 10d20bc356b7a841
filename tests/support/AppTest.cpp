/*
 * Drives a real app frame by frame. `Boot` fills `app` and `Shutdown` empties it, while the host
 * and the scratch directory outlive it, so data and replaced assets carry over a `Restart`. The
 * waits and the touch helpers are all built on `Step`. The asset helpers write into the scratch
 * directory and point the host at the result.
 */
#include "tests/support/AppTest.h"

#include "engine/Components.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/data/Resources.h"
#include "engine/core/scene/Template.h"
#include "engine/ui/input/EventSystem.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace Engine;

namespace {

// Rounds to the nearest frame, since a division that comes to 59.9999 means 60 frames and a plain
// cast would give 59.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Host::HeadlessHost::FrameSeconds));
}

// The argument's type is left open, so that one matcher serves both `Vec3` in `IsNear` and `Vec2`
// in `Spans`.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

} // namespace

void AppTest::TearDown() {
    // The app quits before the check, so that errors logged on the way out count as well.
    Shutdown();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void AppTest::Boot() {
    app.emplace(host);
    RegisterComponents(ClassRegistry::Instance());
    Prepare();
}

void AppTest::Shutdown() {
    // Does nothing without an app, so `TearDown` can follow `Kill` or a test that never booted.
    if (app) {
        app->Quit();
        app.reset();
    }
}

void AppTest::Restart() {
    Shutdown();
    Boot();
}

void AppTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host.Step();
    }
}

void AppTest::RunFor(double seconds) {
    Step(FramesIn(seconds));
}

bool AppTest::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is asked before each step and once more after the last: a limit of 3 frames
    // allows 3 steps and 4 checks.
    for (int left = FramesIn(limitSeconds); !done(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

void AppTest::Press(Vec2 position) {
    finger = position;
    Input::Instance().Press(position);
    Step();
}

void AppTest::MoveTo(Vec2 position, int frames) {
    // Takes the old position as the start and stores the new one, so that a further `MoveTo` goes
    // on from there.
    const Vec2 start = std::exchange(finger, position);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger goes 0.25, 0.5, 0.75 and then all of the way, so the last frame
        // lands on `position`.
        Input::Instance().Move(Lerp(start, position, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void AppTest::Release() {
    Input::Instance().Release();
    Step();
}

// Takes two frames, as the press and the release each run their own.
void AppTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

void AppTest::TapOn(const SceneObject& element) {
    const std::optional<Vec2> point = EventSystem::FindTapPoint(element);
    if (!point) {
        throw std::runtime_error(fmt::format("no tap can reach \"{}\"", element.Path()));
    }
    Tap(*point);
}

void AppTest::TapOn(std::string_view name) {
    const std::optional<Vec2> point = EventSystem::FindTapPoint(name);
    if (!point) {
        throw std::runtime_error(fmt::format("no tap can reach an element called \"{}\"", name));
    }
    Tap(*point);
}

bool AppTest::CanTap(std::string_view name) {
    return EventSystem::FindTapPoint(name).has_value();
}

void AppTest::WriteAsset(std::string_view name, std::string_view text) {
    const std::string fileName = Resources::FileNameOf(name);
    const auto path = scratch.Path() / "assets" / fileName;
    Files::Write(path, text);
    host.ReplaceAsset(fileName, path);
}

void AppTest::PatchAsset(std::string_view name, std::string_view patch) {
    // Accepts comments in the text, throws on bad JSON, and keeps the members in their order.
    const auto parse = [](std::string_view text) { return nlohmann::ordered_json::parse(text, nullptr, true, true); };
    const auto path = host.FindAsset(Resources::FileNameOf(name));
    auto asset = parse(path ? Files::Read(*path).value() : "{}");
    // A null in the patch removes a member: {"a":1,"b":2} with {"b":null,"c":3} becomes
    // {"a":1,"c":3}. An asset that does not exist starts as an empty object.
    asset.merge_patch(parse(patch));
    WriteAsset(name, asset.dump());
}

void AppTest::HideAsset(std::string_view name) {
    host.ReplaceAsset(Resources::FileNameOf(name), std::nullopt);
}

SceneObject& AppTest::Build(std::string_view json) {
    // Each call gets a new name, from "built/Built1" on, because an asset must be written before
    // its first use.
    const std::string name = fmt::format("built/Built{}", ++builtCount);
    WriteAsset(name, json);
    return *Template<>(name).Instantiate();
}

SceneObject& AppTest::Find(std::string_view name) {
    const Ref<SceneObject> found = Scene::Instance().Find(name);
    if (!found) {
        throw std::runtime_error(fmt::format("no active object is called \"{}\"", name));
    }
    return *found;
}

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

testing::Matcher<Rect> Spans(Vec2 min, Vec2 max, float tolerance) {
    return testing::AllOf(testing::Field("min", &Rect::min, IsWithin(tolerance, min)),
                          testing::Property("max", &Rect::Max, IsWithin(tolerance, max)));
}

// GoogleTest finds these printers by the namespace of the argument's type, so each has to stay in
// that namespace.
void Engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.Max().x, rect.Max().y);
}

void glm::PrintTo(const vec2& vector, std::ostream* out) {
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

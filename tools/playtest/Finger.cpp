/*
 * Turns a script into touches on the screen. Play takes the moves in order: a drag becomes a
 * press, one finger move a frame and a release, while a wait lets frames pass until its time is up
 * or its condition holds. Aims are resolved against the running stage and mapped to pixels by the
 * main camera.
 */
#include "tools/playtest/Finger.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/Common/ThisStageManager.h"

#include <numbers>

using namespace Engine;

namespace Playtest {

namespace {

constexpr float EasyPace = 3.5f; ///< Units a second.
constexpr float ShortestStroke = 0.3f;
constexpr float TimingError = 0.15f;
/// Between two moves the finger has to get from one place to the next.
constexpr float TravelSeconds = 0.2f;

// At least one frame, so that even the shortest leg moves the finger and Drag can divide by the
// result.
int FramesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / Host::HeadlessHost::FrameSeconds)));
}

} // namespace

void Finger::Play(const Script& script) {
    const Ref<BaseStage> stage = CurrentStage();
    // Holds the stage that the script began on, so that the moves do not run on into the one that
    // follows.
    const auto isOver = [stage] { return !stage || stage->IsLevelClear() || Session::IsShown(PanelType::Continue); };
    bool hasJustDragged = false;
    for (const Move& move : script) {
        if (move.drag && hasJustDragged) {
            session.WaitUntil(isOver, Sloppy(TravelSeconds));
        }
        if (isOver()) {
            return;
        }
        hasJustDragged = move.drag.has_value();
        if (move.drag) {
            Drag(move, stage->Owner());
        } else {
            session.WaitUntil([&] { return isOver() || move.IsAwaitedThere(stage->Owner()); }, Sloppy(*move.wait));
        }
    }
}

Vec2 Finger::PixelOf(Vec2 point) {
    return Vec2(Camera::Main()->WorldToScreenPoint({point.x, 0, point.y}));
}

void Finger::Drag(const Move& move, Ref<SceneObject> stage) {
    std::vector<Aim> aims = move.via;
    aims.push_back(*move.to);
    Vec2 at = move.drag->In(*stage) + Slip();

    std::vector<float> legs;
    float length = 0;
    // The floor of 0.001 keeps the total above zero, which the division by `length` needs when the
    // finger is to stay where it is.
    for (Vec2 from = at; const Aim& aim : aims) {
        const Vec2 next = aim.In(*stage);
        length += legs.emplace_back(std::max(glm::distance(std::exchange(from, next), next), 1e-3f));
    }
    const float strokeSeconds = Sloppy(move.seconds.value_or(std::max(ShortestStroke, length / EasyPace)));

    Input& input = Input::Instance();
    input.Press(PixelOf(at));
    session.Step();
    for (std::size_t leg = 0; leg < aims.size(); ++leg) {
        const Vec2 from = at;
        const Vec2 slip = Slip();
        // Time is shared out by length. Without jitter, legs of 2 and 1.5 units at the easy pace
        // take 3.5 / 3.5 = 1 second, of which the first gets 2 / 3.5, about 0.57.
        const int moving = FramesIn(strokeSeconds * legs[leg] / length);
        const int resting = leg + 1 == aims.size() ? FramesIn(Sloppy(move.hold)) : 0;
        for (int frame = 1; frame <= moving + resting && stage; ++frame) {
            // The eye follows a target that moves.
            at = Lerp(from, aims[leg].In(*stage) + slip, static_cast<float>(frame) / static_cast<float>(moving));
            input.Move(PixelOf(at));
            session.Step();
        }
    }
    input.Release();
    session.Step();
}

Vec2 Finger::Slip() {
    const float angle = random.Range(0.f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the slips evenly over the disc; without it they would crowd around
    // the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * (jitter * std::sqrt(random.Value()));
}

float Finger::Sloppy(float seconds) {
    return jitter > 0 ? seconds * random.Range(1 - TimingError, 1 + TimingError) : seconds;
}

} // namespace Playtest

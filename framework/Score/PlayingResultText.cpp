/*
 * Places a gain over the player's head on the screen, then lifts and fades it for half a second
 * and hides it.
 */
#include "framework/Score/PlayingResultText.h"

#include "engine/core/scene/Scene.h"
#include "engine/render/Camera.h"

#include <fmt/core.h>

namespace Velmora {

namespace {

constexpr Engine::Vec3 AbovePlayer{0, 0.7f, 0}; ///< In the world.
constexpr Engine::Vec2 Rise{0, 70};             ///< On the canvas.
constexpr float Duration = 0.5f;

} // namespace

void PlayingResultText::Describe(Engine::Fields<PlayingResultText>& fields) {
    fields.Include<TextParts>()
        .Add("player", &PlayingResultText::player)
        .Add("colorCurve", &PlayingResultText::colorCurve);
}

void PlayingResultText::Display(int value) {
    if (!player) {
        player = Engine::Scene::Instance().FindWithTag("Player");
    }
    MovePosition(Vec2(Engine::Camera::Main()->WorldToScreenPoint(player->Position() + AbovePlayer)));
    Show(fmt::format("+{}", value));
    // Captured after the text has been placed, so the rise starts at this gain's own spot.
    const auto step = [this, start = MyAnchoredPos()](float rate) {
        MovePositionOnAnchor(Along(movementCurve, rate, start, start + Rise));
        // Blended from the initial colour, not the present one, so a gain that interrupts an
        // earlier fade does not inherit its half-faded colour.
        ChangeTextColor(Along(colorCurve, rate, InitColor(), InitColor().WithAlpha(0)));
    };
    Restart(*this, cor, Velmora::RunTween({Duration}, step, [this] { Hide(); }));
}

} // namespace Velmora

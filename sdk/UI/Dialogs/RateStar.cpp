/*
 * Draws one star in its default, on or off look and reports pointer events by star index. It
 * decides no score itself: whoever listens to the events calls `TurnOn` and `TurnOff` in return.
 */
#include "sdk/UI/Dialogs/RateStar.h"

#include "sdk/Common/ComponentExtensions.h"

namespace Zandrix::UI {

using namespace Engine;

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float PopScale = 1.1f;

} // namespace

void RateStar::Describe(Fields<RateStar>& fields) {
    fields.Add("index", &RateStar::index)
        .Add("defaultSprite", &RateStar::defaultSprite)
        .Add("onSprite", &RateStar::onSprite)
        .Add("offSprite", &RateStar::offSprite)
        .Add("defaultColor", &RateStar::defaultColor)
        .Add("onColor", &RateStar::onColor)
        .Add("offColor", &RateStar::offColor)
        .Add("image", &RateStar::image);
}

void RateStar::TurnOn(bool animate) {
    SetSprite(onSprite, onColor);
    // Only the change from off to on pops, so repeated calls while the finger moves do not restart
    // it.
    if (!std::exchange(isOn, true) && animate) {
        const auto shrink = [this](float seconds) {
            // The star jumps to 1.1 and eases back. After 0.25 seconds `left` is 0.5, and the
            // scale is 1 + 0.1 * 0.25 = 1.025.
            const float left = 1 - seconds / PopSeconds;
            Owner().SetLocalScale(Vec3(1 + (PopScale - 1) * left * left));
        };
        DoOnEveryUpdate(*this, PopSeconds, shrink, [this] { Owner().SetLocalScale(Vec3(1)); });
    }
}

void RateStar::TurnOff() {
    SetSprite(offSprite, offColor);
    isOn = false;
}

void RateStar::Reset() {
    SetSprite(defaultSprite, defaultColor);
    isOn = false;
    // Closing the dialog cuts a pop short.
    Owner().SetLocalScale(Vec3(1));
}

void RateStar::SetSprite(Asset<Sprite> sprite, Color color) {
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
}

void RateStar::OnPointerUp(const PointerEvent& event) {
    // The star that was pressed hears of the release, but the score on show is that of the one under the finger.
    const Ref<RateStar> released = event.hit ? event.hit->GetComponentAbove<RateStar>() : nullptr;
    // Pressed on index 2 and released over index 4, the star at 4 raises its own event with 4.
    // Released over no star, the pressed one reports itself.
    const RateStar& star = released ? *released : *this;
    star.onPointerUp.Raise(star.index);
}

} // namespace Zandrix::UI

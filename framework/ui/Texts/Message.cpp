/*
 * Plays a message as one tween that moves and fades the text together, then hides it.
 */
#include "framework/ui/Texts/Message.h"

namespace Velmora {

namespace {

constexpr Engine::Vec3 Rise{0, 150, 0};

} // namespace

void Message::Describe(Engine::Fields<Message>& fields) {
    fields.Include<TextParts>().Add("colorCurve", &Message::colorCurve);
}

void Message::OnCreate() {
    TextParts::OnCreate();
    // Taken before Display() moves the object, as each run is measured from this place: for y = 40
    // it goes from -110 to 40.
    initPos = MyLocalPos();
}

void Message::Display(std::string_view newText, float duration) {
    Show(newText);
    const auto step = [this](float rate) {
        ChangeTextColor(Along(colorCurve, rate, InitColor(), InitColor().WithAlpha(0)));
        Owner().SetLocalPosition(Along(movementCurve, rate, initPos - Rise, initPos));
    };
    Restart(*this, cor, Velmora::RunTween({.duration = duration, .shortest = 0}, step, [this] { Hide(); }));
}

} // namespace Velmora

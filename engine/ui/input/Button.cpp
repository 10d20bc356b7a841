#include "engine/ui/input/Button.h"

namespace Engine {

namespace {

constexpr float PressDepth = 10; ///< How far a held button's face sinks, in canvas units.

} // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Add("onClick", &Button::onClick).Add("interactable", &Button::interactable).Add("face", &Button::face);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetSunk(interactable);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetSunk(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) {
        onClick.Raise();
    }
}

void Button::SetSunk(bool sunk) {
    if (std::exchange(isSunk, sunk) != sunk && face) {
        face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, sunk ? -PressDepth : PressDepth));
    }
}

} // namespace Engine

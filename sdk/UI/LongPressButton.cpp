/*
 * Adds up frame time while a pointer is held and raises an event at the threshold; a release, an
 * exit or a disable ends the count early.
 */
#include "sdk/UI/LongPressButton.h"

#include "engine/core/Time.h"

namespace Zandrix::UI {

namespace {

constexpr float LongPressSeconds = 1;

} // namespace

void LongPressButton::Describe(Engine::Fields<LongPressButton>& fields) {
    fields.Add("onLongPress", &LongPressButton::onLongPress);
}

void LongPressButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    isPressed = true;
    pressedTime = 0;
}

void LongPressButton::OnUpdate() {
    if (!isPressed) {
        return;
    }
    pressedTime += Engine::Time::Delta();
    if (pressedTime >= LongPressSeconds) {
        // Cleared before the event goes out, so one press raises it once, however long the finger
        // stays.
        isPressed = false;
        onLongPress.Raise();
    }
}

} // namespace Zandrix::UI

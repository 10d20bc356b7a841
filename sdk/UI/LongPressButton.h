#pragma once

#include "engine/ui/input/BoundEvent.h"
#include "engine/ui/input/PointerEvent.h"

namespace Zandrix::UI {

/// Raises `onLongPress` once when the finger has rested on it for a second.
class LongPressButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerExitHandler {
public:
    static void Describe(Engine::Fields<LongPressButton>& fields);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { isPressed = false; }
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { isPressed = false; }

    Engine::BoundEvent onLongPress;

private:
    void OnUpdate() override;
    void OnDisable() override { isPressed = false; }

    bool isPressed = false;
    float pressedTime = 0; ///< Seconds.
};

} // namespace Zandrix::UI

/*
 * Answers questions about touch and the back button from the engine's shared input state, and
 * prepares the dispatcher of UI events.
 */
#include "sdk/Common/InputUtility.h"

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/ui/input/EventSystem.h"

namespace Zandrix::InputUtility {

bool GetTouchDown() {
    const auto touch = Engine::Input::Instance().FirstTouch();
    // The test for a touch must stay first, since there may be none to read a phase or position
    // from.
    return touch && touch->phase == Engine::TouchPhase::Began && !Engine::EventSystem::HitTest(touch->position);
}

bool GetBackButtonDown() {
    return Engine::Input::Instance().BackPressed();
}

bool GetBackButtonUp() {
    return Engine::Input::Instance().BackReleased();
}

void CreateEventSystem(int pixelDragThreshold) {
    // One that is already there, the game's own, keeps its threshold.
    if (!Engine::App::Current().FindLocal<Engine::EventSystem>()) {
        Engine::EventSystem::Instance().SetDragThreshold(pixelDragThreshold);
    }
}

} // namespace Zandrix::InputUtility

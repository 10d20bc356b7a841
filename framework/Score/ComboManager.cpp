/*
 * Counts successes and shows a word for each, if a message is set.
 */
#include "framework/Score/ComboManager.h"

#include "framework/ui/Texts/Message.h"

namespace Velmora {

namespace {

constexpr float MessageDuration = 0.5f;

} // namespace

void ComboManager::Describe(Engine::Fields<ComboManager>& fields) {
    fields.Add("message", &ComboManager::message);
}

void ComboManager::Increase() {
    ++currentCombo;
    Say("GOOD!");
}

void ComboManager::ResetCombo() {
    // Init leaves 1, so a second miss in a row says nothing.
    if (currentCombo != 1) {
        Say("MISS");
    }
    Init();
}

void ComboManager::Say(std::string_view text) const {
    if (message) {
        message->Display(text, MessageDuration);
    }
}

} // namespace Velmora

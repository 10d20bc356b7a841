/*
 * Runs an endless blink between the text's initial colour and its transparent form, started at
 * activation and stopped at deactivation.
 */
#include "framework/ui/Texts/FrashingText.h"

namespace Velmora {

namespace {

constexpr float Pause = 0.1f;

} // namespace

void FrashingText::Describe(Engine::Fields<FrashingText>& fields) {
    fields.Include<TextParts>().Add("frashDuration", &FrashingText::frashDuration);
}

void FrashingText::OnActivate() {
    TextParts::OnActivate();
    Restart(*this, cor, Blink());
}

void FrashingText::OnDeactivate() {
    TextParts::OnDeactivate();
    cor.Stop();
}

Engine::Routine FrashingText::Blink() {
    while (true) {
        co_await Engine::Seconds{Pause};
        const Engine::RoutineHandle fadingOut = ChangeTextColor(InitColor().WithAlpha(0), frashDuration);
        // Waiting on the handle keeps the fades in sequence; with the default duration a cycle
        // takes about 0.1 + 0.6 + 0.6 = 1.3 seconds.
        co_await fadingOut;
        const Engine::RoutineHandle fadingIn = ChangeTextColor(InitColor(), frashDuration);
        co_await fadingIn;
    }
}

} // namespace Velmora

/*
 * Plays the failure screen as one timed routine, which Activate starts afresh after hiding the
 * picture, the background and the button.
 */
#include "game/UI/Play/LevelFailedPanel.h"

#include "game/Common/Environment/ShakeCamera.h"

using Engine::Color;

void LevelFailedPanel::Describe(Engine::Fields<LevelFailedPanel>& fields) {
    fields.Include<UIPanel>()
        .Add("backgroundImage", &LevelFailedPanel::backgroundImage)
        .Add("image", &LevelFailedPanel::image)
        .Add("button", &LevelFailedPanel::button);
}

void LevelFailedPanel::Activate() {
    UIPanel::Activate();
    image->SetEnabled(false);
    backgroundImage->SetEnabled(false);
    button->Deactivate();
    image->ChangeColor(Color::White().WithAlpha(0));
    // An earlier Appear may still be waiting; left running, it would move the picture and show the
    // button alongside the new one.
    StopAllRoutines();
    StartRoutine(Appear());
}

Engine::Routine LevelFailedPanel::Appear() {
    constexpr float RiseSeconds = 0.25f;
    constexpr Engine::Vec2 Rise{0, 100};

    ShakeCamera(0.1f, 0.2f);
    backgroundImage->SetEnabled(true);
    backgroundImage->ChangeColor(Color::Clear(), Color::Black().WithAlpha(0.35f), 1);
    co_await Engine::Seconds{0.1f};

    // Only the first reading is kept, since a later one could catch the picture mid-rise. The 0.3
    // s wait below outlasts the 0.25 s rise.
    imagePos = imagePos.value_or(image->MyAnchoredPos());
    image->SetEnabled(true);
    image->ChangeColor(Color::White().WithAlpha(0), Color::White(), RiseSeconds);
    image->MovePosition(*imagePos - Rise, *imagePos, RiseSeconds);
    co_await Engine::Seconds{0.3f};

    // The panel may have been closed during the waits.
    if (IsActive()) {
        button->Activate();
    }
}

/*
 * Opens and closes the settings, turning the gear as it does so. ChangeMode() flips isShown and
 * calls Show() or Hide(), which either animate the window, if there is one, or slide two lists of
 * buttons out of the gear and back. The lists are collected once at creation. Activation puts an
 * unfolded gear without a window back to its folded state at once, with no animation.
 */
#include "framework/ui/Widgets/SettingIcon.h"

namespace Velmora {

namespace {

constexpr float OpenAngle = 90;
constexpr float FoldDuration = 0.25f;
constexpr float IconSpacing = 100;
constexpr float LanguageSpacing = 130;

// The window swells a little past its size on its way in and out.
constexpr Engine::Vec3 Swollen{1.1f};
constexpr float SwellDuration = 0.1f;
constexpr float ShrinkDuration = 0.2f;

std::vector<Engine::Ref<ButtonParts>> ButtonsBelow(Engine::Ref<Engine::SceneObject> parent) {
    // A missing parent gives an empty list, so the loops over it do nothing and callers need no
    // check.
    return parent ? parent->GetComponentsBelow<ButtonParts>(Engine::Search::All)
                  : std::vector<Engine::Ref<ButtonParts>>{};
}

void PutAway(const std::vector<Engine::Ref<ButtonParts>>& buttons) {
    for (const auto& button : buttons) {
        button->MovePositionOnAnchor(Engine::Vec2(0));
        button->Hide();
    }
}

} // namespace

void SettingIcon::Describe(Engine::Fields<SettingIcon>& fields) {
    fields.Include<ImageParts>()
        .Add("iconListParent", &SettingIcon::iconListParent)
        .Add("languageParent", &SettingIcon::languageParent)
        .Add("window", &SettingIcon::window)
        .Action("OnClick", &SettingIcon::OnClick);
}

void SettingIcon::OnCreate() {
    ImageParts::OnCreate();
    iconList = ButtonsBelow(iconListParent);
    iconList2 = ButtonsBelow(languageParent);
}

void SettingIcon::OnActivate() {
    ImageParts::OnActivate();
    if (window) {
        return;
    }
    // Folded in every respect, so that the next tap unfolds it even when its screen was left with it open.
    Rotate(Vec3(0));
    PutAway(iconList);
    // Clears the flag and tests its old value in one step; the language buttons are put away here
    // only if the gear was left open.
    if (std::exchange(isShown, false)) {
        PutAway(iconList2);
    }
}

void SettingIcon::Show() {
    Rotate(OpenAngle, FoldDuration);
    if (window) {
        OpenWindow();
    } else {
        // The icons go to y = -100, -200, -300 and so on, while the language buttons start level
        // with their anchor: 0, -130, -260.
        Unfold(iconList, -IconSpacing, IconSpacing);
        Unfold(iconList2, 0, LanguageSpacing);
    }
}

void SettingIcon::Hide() {
    Rotate(0.f, FoldDuration);
    if (window) {
        CloseWindow();
    } else {
        Fold(iconList);
        Fold(iconList2);
    }
}

void SettingIcon::ChangeMode() {
    // Only this method and OnActivate() change the flag. Calling Show() or Hide() directly leaves
    // it as it was, and the next tap goes by the flag.
    isShown = !isShown;
    if (isShown) {
        Show();
    } else {
        Hide();
    }
}

void SettingIcon::Unfold(const Buttons& buttons, float firstY, float spacing) {
    Vec2 place{0, firstY};
    for (const auto& button : buttons) {
        button->MovePosition(movementCurve, place, FoldDuration);
        button->Show();
        place.y -= spacing;
    }
}

void SettingIcon::Fold(const Buttons& buttons) {
    for (const auto& button : buttons) {
        button->MovePosition(movementCurve, Vec2(0), FoldDuration);
        button->Hide();
    }
}

void SettingIcon::OpenWindow() {
    window->Show();
    window->Activate();
    // Grows from nothing to 1.1 in 0.25 seconds, then settles to 1 in another 0.1. The callback
    // holds its own reference to the window and does not use this object.
    window->ChangeScale(Vec3(0), Swollen, FoldDuration,
                        [window = window] { window->ChangeScale(Swollen, Vec3(1), SwellDuration); });
    window->UpdateRaycastTarget(true);
}

void SettingIcon::CloseWindow() {
    window->ChangeScale(Vec3(1), Swollen, SwellDuration, [window = window] {
        // Hiding waits for the end of the second tween, so the window stays visible while it
        // shrinks, about 0.3 seconds after closing began.
        window->ChangeScale(Swollen, Vec3(0), ShrinkDuration, [window] { window->Hide(); });
    });
}

} // namespace Velmora

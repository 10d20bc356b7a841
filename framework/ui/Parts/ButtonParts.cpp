/*
 * Runs a button built from its own image, a face and an optional shadow. A tap enters at
 * OnPointerClick, may vibrate, and then reaches OnClick either at once or when the face's movement
 * ends. A button in the once-only mode then stops taking taps until it is enabled again.
 */
#include "framework/ui/Parts/ButtonParts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Common/LangLocalizer.h"
#include "framework/Common/VelmoraVibration.h"

namespace Velmora {

namespace {

constexpr Engine::Vec2 FaceRaised{0, 7};
constexpr Engine::Vec2 FacePressed{0, -3};
constexpr float PressDuration = 0.125f;

} // namespace

void ButtonParts::Describe(Engine::Fields<ButtonParts>& fields) {
    fields.Include<ImageParts>()
        .Add("buttonImage", &ButtonParts::buttonImage)
        .Add("shadowImage", &ButtonParts::shadowImage)
        .Add("isOnlyOnce", &ButtonParts::isOnlyOnce)
        .Add("useAniamtion", &ButtonParts::useAniamtion)
        .Add("useHaptic", &ButtonParts::useHaptic)
        .Add("onClick", &ButtonParts::onClick);
}

void ButtonParts::Show() {
    ImageParts::Show();
    buttonImage->Show();
    // The two image calls above do not reach the shadow or the label; a canvas group below the
    // button, if there is one, fades what it holds.
    SetGroupAlpha(1);
}

void ButtonParts::Hide() {
    ImageParts::Hide();
    buttonImage->Hide();
    SetGroupAlpha(0);
}

void ButtonParts::ChangeColor(Engine::Color mainColor, Engine::Color shadowColor) {
    buttonImage->ChangeColor(mainColor);
    if (shadowImage) {
        shadowImage->ChangeColor(shadowColor);
    }
}

void ButtonParts::ChangeSentence(std::string_view str) {
    // Needs a text on or below the face, since the result is used without a check.
    buttonImage->GetComponentBelow<Engine::Text>(Engine::Search::All)->SetText(str);
}

void ButtonParts::ChangeSentenceWithLocalizer(std::string_view id) {
    ChangeSentence(LangLocalizer::Loc(id));
}

void ButtonParts::OnPointerClick(const Engine::PointerEvent& /*data*/) {
    if (useHaptic) {
        VelmoraVibration::Instance().LightVibrate();
    }
    if (useAniamtion) {
        PlayAnimation();
    } else {
        OnClick();
    }
    // The click may have destroyed the button.
    if (isOnlyOnce && IsAlive()) {
        // With the animation on, this comes while the face is still moving, before OnClick, so a
        // second tap cannot restart the movement.
        UpdateRaycastTarget(false);
    }
}

void ButtonParts::PlayAnimation() {
    // The face jumps to y 7 and heads for y -3 over 0.125 seconds. A further tap in that time
    // replaces the movement and its callback, so two quick taps raise one click.
    buttonImage->MovePosition(FaceRaised, FacePressed, PressDuration, Engine::Tied(*this, [this] { OnClick(); }));
}

void ButtonParts::EnableOnlyOnce() {
    // This also turns the once-only mode on for a button that was set up without it.
    isOnlyOnce = true;
    UpdateRaycastTarget(true);
}

void ButtonParts::SetGroupAlpha(float alpha) {
    if (const auto canvas = GetComponentBelow<Engine::CanvasGroup>(Engine::Search::All)) {
        canvas->SetAlpha(alpha);
    }
}

} // namespace Velmora

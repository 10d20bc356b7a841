/*
 * Draws a text part through its text component, choosing the font by environment and language and
 * the wording by language key.
 */
#include "framework/ui/Texts/TextParts.h"

#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/LangLocalizer.h"

namespace Velmora {

void TextParts::OnCreate() {
    // Later fades and blinks return to this colour, so it is read before they can alter it.
    SetInitColor(MyText().MyColor());
    BaseTextParts::OnCreate();
    UpdateFont();
}

void TextParts::Show(std::string_view newText) {
    UpdateText(newText);
    Show();
}

Engine::RoutineHandle TextParts::ChangeTextColor(Engine::Color idealColor, float duration) {
    // Starting from the colour now on screen lets a new fade take over from a half-finished one
    // without a jump.
    return ChangeTextColor(MyText().MyColor(), idealColor, duration);
}

void TextParts::ChangeTextColor(const Engine::Curve& curve, float currentRate) {
    MyText().SetColor(Along(curve, currentRate, startColor, endColor));
}

void TextParts::UpdateFont() {
    UseLanguageFont();
    if (!languageKey.empty()) {
        UpdateText(LangLocalizer::Loc(languageKey));
    }
}

void TextParts::UpdateFont(Engine::Asset<Engine::Font> newFont) {
    if (newFont) {
        MyText().SetFont(std::move(newFont));
    }
}

void TextParts::UseLanguageFont() {
    const auto& environment = EnvironmentManager::Instance().MyEnvironment();
    // Without an environment or a font in it, the text keeps the font it has.
    if (environment && environment->HasFont()) {
        UpdateFont(environment->GetFont(LangLocalizer::CurrentLanguage()));
    }
}

} // namespace Velmora

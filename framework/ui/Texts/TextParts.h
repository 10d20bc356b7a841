#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/ui/Texts/BaseTextParts.h"

namespace Velmora {

/// A part that shows the text on its object, in the environment's font for the language.
class TextParts : public BaseTextParts {
public:
    using BaseTextParts::ChangeTextColor;

    Engine::Text& MyText() const { return CachedElement(text); }

    void OnCreate() override;
    void OnStart() override { UseLanguageFont(); }
    void Show() override { MyText().SetEnabled(true); }
    void Show(std::string_view newText);
    void Hide() override { MyText().SetEnabled(false); }

    void ChangeTextColor(Engine::Color color) override { MyText().SetColor(color); }
    Engine::RoutineHandle ChangeTextColor(Engine::Color idealColor, float duration) override;
    void ChangeTextColor(const Engine::Curve& curve, float currentRate) override;

    void ResetText() override { MyText().SetText(""); }
    void UpdateText(std::string_view newText) override { MyText().SetText(newText); }
    void UpdateTextSize(int newSize) { MyText().SetFontSize(newSize); }
    /// Takes the font of the current language, and the word of `languageKey` when there is one.
    virtual void UpdateFont();
    /// Ignores a missing font.
    void UpdateFont(Engine::Asset<Engine::Font> newFont);

private:
    void UseLanguageFont();

    mutable Engine::Ref<Engine::Text> text;
};

} // namespace Velmora

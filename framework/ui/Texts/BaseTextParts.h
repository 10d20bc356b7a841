#pragma once

#include "engine/core/math/Color.h"
#include "framework/ui/Parts/GuiParts.h"

#include <string>

namespace Velmora {

/// A part that shows a text, whatever draws it.
class BaseTextParts : public GuiParts {
public:
    static void Describe(Engine::Fields<BaseTextParts>& fields);

    const std::string& LanguageKey() const { return languageKey; }
    /// The text's colour at creation.
    Engine::Color InitColor() const { return initColor; }
    void SetInitColor(Engine::Color color) { initColor = color; }

    void ChangeColor(Engine::Color color) override { ChangeTextColor(color); }
    virtual void ChangeTextColor(Engine::Color /*color*/) {}
    // A routine can wait on the handle of a colour tween.
    Engine::RoutineHandle ChangeTextColor(Engine::Color start, Engine::Color idealColor, float duration,
                                          Callback onFinish = {});
    virtual Engine::RoutineHandle ChangeTextColor(Engine::Color /*idealColor*/, float /*duration*/) { return {}; }
    /// One step of the colour tween.
    virtual void ChangeTextColor(const Engine::Curve& /*curve*/, float /*currentRate*/) {}

    virtual void ResetText() {}
    virtual void UpdateText(std::string_view /*newText*/) {}

protected:
    BaseTextParts() = default;

    std::string languageKey; ///< A word of the localiser to show, if any.
    Engine::Color startColor;
    Engine::Color endColor;

private:
    Engine::Color initColor;
    Engine::Curve textColorCurve;
    Engine::RoutineHandle colorCor;
};

} // namespace Velmora

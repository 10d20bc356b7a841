/*
 * Starts the timed colour change of a text and returns its handle, leaving the drawing of each
 * step to the override in the derived class.
 */
#include "framework/ui/Texts/BaseTextParts.h"

namespace Velmora {

void BaseTextParts::Describe(Engine::Fields<BaseTextParts>& fields) {
    fields.Include<GuiParts>()
        .Add("languageKey", &BaseTextParts::languageKey)
        .Add("textColorCurve", &BaseTextParts::textColorCurve);
}

Engine::RoutineHandle BaseTextParts::ChangeTextColor(Engine::Color start, Engine::Color idealColor, float duration,
                                                     Callback onFinish) {
    // Both ends are stored before the tween starts, because a step receives just the curve and the
    // rate.
    startColor = start;
    endColor = idealColor;
    RunTween<BaseTextParts>(colorCor, {duration}, textColorCurve, &BaseTextParts::ChangeTextColor, std::move(onFinish));
    return colorCor;
}

} // namespace Velmora

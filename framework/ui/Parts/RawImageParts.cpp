/*
 * Fades the colour of a raw image: the starting overload stores the two ends, and the step passes
 * the blended colour to the overload that takes a single colour.
 */
#include "framework/ui/Parts/RawImageParts.h"

namespace Velmora {

void RawImageParts::Describe(Engine::Fields<RawImageParts>& fields) {
    fields.Include<GuiParts>().Add("imageColorCurve", &RawImageParts::imageColorCurve);
}

void RawImageParts::ChangeColor(Engine::Color start, Engine::Color idealColor, float duration, Callback onFinish) {
    startColor = start;
    endColor = idealColor;
    RunTween<RawImageParts>(imageColorCor, {duration}, imageColorCurve, &RawImageParts::ChangeColor,
                            std::move(onFinish));
}

void RawImageParts::ChangeColor(Engine::Color idealColor, float duration) {
    // Starts from the present colour, so there is no jump, and passes no callback: a caller that
    // must know the end needs the longer overload.
    ChangeColor(MyImage().MyColor(), idealColor, duration);
}

void RawImageParts::ChangeColor(const Engine::Curve& curve, float currentRate) {
    ChangeColor(Along(curve, currentRate, startColor, endColor));
}

} // namespace Velmora

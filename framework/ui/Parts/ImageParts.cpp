/*
 * Fades an image from one colour to another: the starting overload stores both ends, and the step
 * blends them along `imageColorCurve`.
 */
#include "framework/ui/Parts/ImageParts.h"

namespace Velmora {

void ImageParts::Describe(Engine::Fields<ImageParts>& fields) {
    fields.Include<GuiParts>().Add("imageColorCurve", &ImageParts::imageColorCurve);
}

void ImageParts::ChangeColor(Engine::Color start, Engine::Color idealColor, float duration, Callback onFinish) {
    startColor = start;
    endColor = idealColor;
    // The step is virtual, so a derived class that overrides it is reached through this member
    // pointer too.
    RunTween<ImageParts>(imageColorCor, {duration}, imageColorCurve, &ImageParts::ChangeColor, std::move(onFinish));
}

void ImageParts::ChangeColor(Engine::Color idealColor, float duration, Callback onFinish) {
    ChangeColor(MyImage().MyColor(), idealColor, duration, std::move(onFinish));
}

void ImageParts::ChangeColor(const Engine::Curve& curve, float currentRate) {
    MyImage().SetColor(Along(curve, currentRate, startColor, endColor));
}

} // namespace Velmora

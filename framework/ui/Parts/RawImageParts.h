/*
 * Wraps a raw image component: visibility, taps, texture, colour and UV rectangle all go through
 * MyImage(), which looks the component up by way of a cached reference. Nothing is copied here, so
 * the getters read the component's present state. The timed colour changes work from the stored
 * curve, the two end colours and the routine handle.
 */
#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "framework/ui/Parts/GuiParts.h"

namespace Velmora {

/// A part that shows the raw image on its object.
class RawImageParts : public GuiParts {
public:
    static void Describe(Engine::Fields<RawImageParts>& fields);

    const Engine::Asset<Engine::Texture>& MyTexture() const { return MyImage().MyTexture(); }
    Engine::Rect MyUVRect() const { return MyImage().UVRect(); }

    void Show() override { MyImage().SetEnabled(true); }
    void Hide() override { MyImage().SetEnabled(false); }
    /// Whether the image takes taps.
    void UpdateRaycastTarget(bool isTrigger) { MyImage().SetRaycastTarget(isTrigger); }
    void ChangeImage(Engine::Asset<Engine::Texture> texture) { MyImage().SetTexture(std::move(texture)); }

    void ChangeColor(Engine::Color color) override { MyImage().SetColor(color); }
    void ChangeColor(Engine::Color start, Engine::Color idealColor, float duration, Callback onFinish = {});
    void ChangeColor(Engine::Color idealColor, float duration);
    /// One step of the colour tween.
    void ChangeColor(const Engine::Curve& curve, float currentRate);

    void UpdateUVRect(Engine::Rect rect) { MyImage().SetUVRect(rect); }
    // Keeps the corner and replaces the size: a rectangle at (0.5, 0) of size (1, 1) becomes (0.5,
    // 0) of size (2, 1) after UpdateWH(2, 1).
    void UpdateWH(float w, float h) { UpdateUVRect({MyUVRect().min, {w, h}}); }
    void UpdateXY(float x, float y) { UpdateUVRect({{x, y}, MyUVRect().size}); }

private:
    Engine::RawImage& MyImage() const { return CachedElement(image); }

    mutable Engine::Ref<Engine::RawImage> image;
    Engine::Curve imageColorCurve;
    Engine::Color startColor;
    Engine::Color endColor;
    Engine::RoutineHandle imageColorCor;
};

} // namespace Velmora

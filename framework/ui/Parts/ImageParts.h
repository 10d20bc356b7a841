/*
 * Draws a part through the image on its own object. Access goes through MyImage, which looks the
 * component up on first use and keeps it, so these calls need not wait for OnCreate. The object
 * must have an image, because the reference is used without a check.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/ui/Parts/GuiParts.h"

namespace Velmora {

/// A part that shows the image on its object.
class ImageParts : public GuiParts {
public:
    static void Describe(Engine::Fields<ImageParts>& fields);

    Engine::Image& MyImage() const { return CachedElement(image); }
    const Engine::Asset<Engine::Sprite>& MySprite() const { return MyImage().MySprite(); }

    /// Runs the creation hook again.
    virtual void Initialize() { OnCreate(); }
    void Show() override { MyImage().SetEnabled(true); }
    void Hide() override { MyImage().SetEnabled(false); }
    /// Whether the image takes taps.
    void UpdateRaycastTarget(bool isTrigger) { MyImage().SetRaycastTarget(isTrigger); }
    void ChangeImage(Engine::Asset<Engine::Sprite> sprite) { MyImage().SetSprite(std::move(sprite)); }

    // A colour tween that is still running is not stopped by this, and its next step overwrites
    // the colour.
    void ChangeColor(Engine::Color color) override { MyImage().SetColor(color); }
    void ChangeColor(Engine::Color start, Engine::Color idealColor, float duration, Callback onFinish = {});
    void ChangeColor(Engine::Color idealColor, float duration, Callback onFinish = {});
    /// One step of the colour tween.
    virtual void ChangeColor(const Engine::Curve& curve, float currentRate);

    // This and FillAmount are virtual as a pair, so that a part such as GaugeParts can send both
    // to another image. An override of one needs the other, or reading would not match writing.
    virtual void UpdateFillAmount(float rate) { MyImage().SetFillAmount(rate); }
    virtual float FillAmount() const { return MyImage().FillAmount(); }

private:
    // Mutable because const getters fill it on first use.
    mutable Engine::Ref<Engine::Image> image;
    Engine::Curve imageColorCurve;
    Engine::Color startColor;
    Engine::Color endColor;
    Engine::RoutineHandle imageColorCor;
};

} // namespace Velmora

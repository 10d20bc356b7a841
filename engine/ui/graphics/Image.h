#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Polygon.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// How an image shows less than all of itself.
enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

/// The side at which a fill starts.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 2, Top = 3 };

/// A tinted sprite, or with no sprite a plain rectangle. A sprite that has a border is sliced: its corners keep their
/// shape, one of its units to a canvas unit, and only what lies between them is stretched.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& MySprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }

    /// A higher value makes the corners of a sliced image smaller.
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier = value; }

    /// The share that shows, in 0..1, when the image has a fill method.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// A radial fill runs clockwise.
    void SetFill(FillMethod method, FillOrigin origin);

    void Paint(Brush& brush) const override;

private:
    std::vector<Polygon> FilledShapes(Rect area) const;
    Rect PaintedArea() const;
    void PaintShape(Brush& brush, Rect area, const Polygon* shape) const;

    Asset<Sprite> sprite;
    float pixelsPerUnitMultiplier = 1;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
};

} // namespace Engine

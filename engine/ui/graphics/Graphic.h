#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Brush;

/// Something that a canvas draws in an element's rectangle, and that a touch can hit. Disabled, it does neither.
/// Children lie over their parent, and later siblings over earlier ones.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields) {
        fields.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
    }

    RectTransform& MyRect() const { return RectTransform::Of(Owner()); }

    Color MyColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Whether it takes hits.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Called only when a picture is made.
    virtual void Paint(Brush& brush) const = 0;

    void OnCreate() override { MyRect(); }

private:
    Color color;
    bool raycastTarget = true;
};

} // namespace Engine

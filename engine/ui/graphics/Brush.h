#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/GraphicWalk.h"

namespace Engine {

/// Draws for one graphic, in the space of its object, faded and cut as its groups and masks ask.
class Brush {
public:
    /// None for a graphic that is scaled to nothing.
    static std::optional<Brush> For(DrawList& list, const ShownGraphic& shown);

    /// Screen pixels to one of the object's units.
    float PixelsPerUnit() const;
    /// Whether the object is upright and of its canvas's scale, so that its pictures can match the screen's pixels.
    bool IsSteady() const { return isSteady; }
    /// While steady, the nearest point that lies on the corner of a pixel.
    Vec2 Snap(Vec2 point) const;

    /// Stretches the `uv` part of the texture over `area`; with `shape`, only what lies inside that shows.
    void Fill(const Texture* texture, Rect area, Rect uv, Color color, const Polygon* shape = nullptr);

private:
    Brush(DrawList& list, const ShownGraphic& shown, const FlatTransform& toLocal);

    DrawList* list;
    FlatTransform toScreen;
    FlatTransform toLocal;
    float alpha;
    std::optional<Polygon> clip; ///< In the object's space.
    bool isSteady;
};

} // namespace Engine

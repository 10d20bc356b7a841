#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite, unlit and from both sides, in its object's X-Y plane. Its colour is the renderer's tint.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Asset<Sprite>& MySprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }

    void Submit(RenderQueue& queue) override;

private:
    Asset<Sprite> sprite;
    float pixelsPerUnit = 100; ///< How many of the sprite's own units make one of the world's.
    Vec2 pivot{0.5f};          ///< The point of the sprite that lies at the object's origin, from its bottom left.
    bool flipX = false;        ///< Mirrors it about the pivot.
};

} // namespace Engine

/*
 * Turns a sprite into one tinted quad in the world, with a texture fine enough for the size it has
 * on screen.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Include<Renderer>()
        .Add("sprite", &SpriteRenderer::sprite)
        .Add("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .Add("pivot", &SpriteRenderer::pivot)
        .Add("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (!sprite) {
        return;
    }
    // A flip makes the width negative: at 200 units wide, 100 per unit and pivot 0.5, the left
    // corners land at +1 instead of -1.
    const Vec2 size = sprite->Size() / pixelsPerUnit * Vec2(flipX ? -1 : 1, 1);
    const auto corner = [&](float x, float y) { return Owner().ToWorldPoint({(Vec2(x, y) - pivot) * size, 0}); };
    const std::array corners{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};

    const Vec2 sides(glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1]));
    const Vec2 scale = sides * queue.PixelsPerUnitAt(Owner().Position()) / sprite->Size();
    queue.AddQuad(&sprite->TextureAt(std::max(scale.x, scale.y)), corners, WholeTexture, MaterialAt()->color);
}

} // namespace Engine

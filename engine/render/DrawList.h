#pragma once

#include "engine/render/Texture.h"

#include <span>
#include <vector>

namespace Engine {

/// Flat, textured triangles on the screen, each drawn over those before it. Positions are pixels from the bottom left.
/// A null texture is plain white; any other must live until the frame is drawn.
class DrawList {
public:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;
    };

    /// A run of vertices, three to a triangle, that is drawn in one go.
    struct Batch {
        const Texture* texture = nullptr;
        int first = 0;
        int count = 0;
    };

    void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);

    void Clear();
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace Engine

/*
 * Collects triangles in drawing order, with neighbours of the same texture sharing a batch.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Just the last batch may grow, or the order would change: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<int>(vertices.size()), 0});
    }
    vertices.insert(vertices.end(), {a, b, c});
    batches.back().count += 3;
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

} // namespace Engine

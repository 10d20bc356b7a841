#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<int>(vertices.size()), 0});
    }
    vertices.insert(vertices.end(), {a, b, c});
    batches.back().count += 3;
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color) {
    const Vertex bottomLeft{corners[0], uv.min, color};
    const Vertex topRight{corners[2], uv.Max(), color};
    AddTriangle(texture, bottomLeft, {corners[1], {uv.min.x, uv.Max().y}, color}, topRight);
    AddTriangle(texture, bottomLeft, topRight, {corners[3], {uv.Max().x, uv.min.y}, color});
}

void DrawList::AddRect(const Texture* texture, Rect rect, Rect uv, Color color) {
    const Vec2 max = rect.Max();
    AddQuad(texture, {rect.min, Vec2(rect.min.x, max.y), max, Vec2(max.x, rect.min.y)}, uv, color);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

} // namespace Engine

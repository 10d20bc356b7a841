/*
 * Builds a slab's mesh from its size and the depth of its face, then fits the collider to it.
 * Loading reports measures that would give a box without volume. A rounded box, bolts and, on
 * larger slabs, a raised panel are appended to one geometry, with their shades carried in the
 * vertex colours.
 */
#include "game/Parts/Scenery/Slab.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/Shapes.h"
#include "game/Parts/World.h"

#include <glm/gtc/matrix_transform.hpp>

using Engine::Geometry;
using Engine::Vec2;
using Engine::Vec3;
namespace Shapes = Engine::Shapes;

namespace {

constexpr float EdgeRadius = 0.09f;
constexpr float BoltRadius = 0.05f;
constexpr float BoltHeight = 0.06f;
constexpr float BoltInset = 0.19f;
constexpr float BoltShade = 0.68f;
constexpr float BoltSpacing = 1.3f;
/// A slab at least this wide and high has a raised panel.
constexpr float PanelFrom = 0.9f;
constexpr float PanelInset = 0.33f;
constexpr float PanelHeight = 0.1f;
constexpr float PanelShade = 0.92f;

void Add(Geometry& whole, Geometry piece, Vec3 at, float shade = 1) {
    for (Engine::MeshVertex& vertex : piece.vertices) {
        vertex.color = {shade, shade, shade};
    }
    whole.Append(piece, glm::translate(Engine::Mat4{1}, at));
}

/// Where bolts go along a side: one in the middle of a short side, or a row from end to end.
std::vector<float> BoltPlaces(float side) {
    // A side of 0.5 leaves a span of 0.12, too little for a row, so one bolt goes at 0. A side of
    // 3 leaves 2.62, which makes two gaps and gives -1.31, 0 and 1.31.
    const float span = side - 2 * BoltInset;
    if (span < BoltInset) {
        return {0};
    }
    // At least one gap, since a short span rounds to none and the loop divides by this number.
    const int gaps = std::max(1, static_cast<int>(std::round(span / BoltSpacing)));
    std::vector<float> places;
    for (int index = 0; index <= gaps; ++index) {
        places.push_back(span * (static_cast<float>(index) / static_cast<float>(gaps) - 0.5f));
    }
    return places;
}

void AddBolts(Geometry& whole, Vec2 size, float front) {
    const Geometry bolt = Shapes::Cone(BoltRadius, BoltRadius * 0.7f, BoltHeight);
    const std::vector<float> columns = BoltPlaces(size.x);
    const std::vector<float> rows = BoltPlaces(size.y);
    for (const float x : columns) {
        for (const float z : rows) {
            // Only the outer ring gets bolts. Exact comparison works, as the values come from
            // these same lists.
            if (x == columns.front() || x == columns.back() || z == rows.front() || z == rows.back()) {
                Add(whole, bolt, {x, front, z}, BoltShade);
            }
        }
    }
}

} // namespace

void Slab::Describe(Engine::Fields<Slab>& fields) {
    fields.Add("size", &Slab::size).Add("front", &Slab::front);
}

void Slab::OnLoaded(const Engine::Reader& reader) const {
    if (size.x <= 0 || size.y <= 0 || front <= World::BackWall) {
        reader.Fail("a slab needs a size above zero, and its front before the back wall");
    }
}

void Slab::OnCreate() {
    const Vec3 box{size.x, front - World::BackWall, size.y};
    // Thin slabs get a smaller radius, so that opposite roundings never meet: a side of 0.1 gives
    // 0.04.
    const float round = std::min(EdgeRadius, 0.4f * std::min({box.x, box.y, box.z}));
    Geometry whole;
    // The centre lies half the depth behind the face, which makes the box end at the back wall.
    Add(whole, Shapes::Box(box, round), {0, front - box.y / 2, 0});
    AddBolts(whole, size, front);
    if (std::min(size.x, size.y) >= PanelFrom) {
        const Vec2 panel = size - 2 * PanelInset;
        // Centred on the face, so half of its height, 0.05, stands out.
        Add(whole, Shapes::Box({panel.x, PanelHeight, panel.y}, 0.4f * PanelHeight), {0, front, 0}, PanelShade);
    }
    GetComponent<Engine::MeshRenderer>()->SetMesh(std::make_shared<Engine::Mesh>(std::move(whole)));

    if (const auto collider = GetComponent<Engine::BoxCollider>()) {
        // Only width and height follow the slab; the collider keeps its own depth.
        collider->SetSize({size.x, collider->Size().y, size.y});
    }
}

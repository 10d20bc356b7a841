#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace Engine {

struct Hit2D {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// The questions of `Physics`, asked of the colliders' outlines as the camera sees them: a point (x, y) stands for
/// the world's (x, z) at every depth.
namespace Physics2D {

std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers);
std::optional<Hit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask layers);
/// `size` is the whole width and height, and `degrees` turns the box anticlockwise.
std::optional<Hit2D> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float maxDistance,
                             LayerMask layers);

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers);

} // namespace Physics2D

} // namespace Engine

#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/shapes/Path.h"

/// White solids about the origin. Round ones have Y as their axis, and flat ones lie in the X-Z plane, so that both
/// face the game's camera. `round` is the radius of the edges; for `detail` see `CircleSteps`.
namespace Engine::Shapes {

Geometry Plane(Vec2 size);
Geometry Box(Vec3 size, float round = 0, float detail = 1);
Geometry Sphere(float radius, float detail = 1);
/// `length` lies between the centres of its two ends.
Geometry Capsule(float bottomRadius, float topRadius, float length, float detail = 1);
/// A cylinder when both radii are the same.
Geometry Cone(float bottomRadius, float topRadius, float height, float round = 0, float detail = 1);
/// Spins a flat path about Y: a point's x is its distance from the axis, and its z its height.
Geometry Lathe(const Path& profile, float detail = 1);
/// Its radius changes evenly from start to end. An open one has round ends.
Geometry Tube(const Path& path, float startRadius, float endRadius, float detail = 1);
/// A slab of closed, flat paths: the first is its outline, and the others are holes.
Geometry Extrusion(const std::vector<Path>& loops, float height, float round = 0, float detail = 1);

/// Two gears mesh when their radii add up to their distance and their teeth are in proportion. A tooth points along +X.
Path GearOutline(float radius, int teeth, float detail = 1);
/// A point of it is along +Z.
Path StarOutline(float outerRadius, float innerRadius, int points);

} // namespace Engine::Shapes

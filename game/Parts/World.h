#pragma once

#include "engine/core/math/Math.h"
#include "engine/core/scene/Layer.h"

#include <optional>
#include <string_view>

// The play field is the X-Z plane, seen from +Y: right is +X, up is +Z, and gravity pulls along -Z.

namespace Tags {
inline constexpr std::string_view PlayableObj = "PlayableObj"; ///< A body that the player can grab.
inline constexpr std::string_view ConnectPoint = "ConnectPoint";
inline constexpr std::string_view ChainChild = "ChainChild"; ///< A link of a chain.
inline constexpr std::string_view Finish = "Finish";         ///< A deadly weight.
inline constexpr std::string_view Sea = "Sea";
} // namespace Tags

namespace Layers {
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Wall = "Wall";       ///< The plane onto which the finger is cast.
inline constexpr std::string_view Gimmick = "Gimmick"; ///< Connected plugs.
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Player = "Player"; ///< Characters.
inline constexpr std::string_view UI = "UI";
} // namespace Layers

namespace World {

inline constexpr Engine::Vec3 Up = Engine::Axis::Z;
inline constexpr Engine::Vec3 Down{0, 0, -1};
inline constexpr Engine::Vec3 TowardCamera = Engine::Axis::Y;

/// The height of the floor's top.
inline constexpr float FloorTop = -3;
/// The Y of the back wall.
inline constexpr float BackWall = -0.6f;
/// Further than anything in a stage is from anything else.
inline constexpr float CastRange = 100;

/// The point with `depth` for its Y.
constexpr Engine::Vec3 AtDepth(Engine::Vec3 point, float depth) {
    return {point.x, depth, point.z};
}

constexpr Engine::Vec3 Flat(Engine::Vec3 vector) {
    return AtDepth(vector, 0);
}

/// How far straight below the point the floor is; nothing when there is none.
std::optional<float> FloorDistance(Engine::Vec3 point);

} // namespace World

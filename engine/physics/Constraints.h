#pragma once

#include "engine/core/data/Codec.h"

namespace Engine {

/// The world axes along and about which a body is frozen. In data: the sum of the bits, or one of the last three
/// names.
enum class Constraints {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,

    Planar = 84,     ///< Moves and turns in the X-Z plane.
    SpinOnly = 94,   ///< Stays where it is and turns about Y.
    SlideOnly = 116, ///< Moves in the X-Z plane without turning.
};

constexpr Constraints operator|(Constraints left, Constraints right) {
    return static_cast<Constraints>(static_cast<int>(left) | static_cast<int>(right));
}

/// 1 for each axis along which a body may move, 0 for a frozen one.
Vec3 FreePositionAxes(Constraints constraints);
/// 1 for each axis about which a body may turn, 0 for a frozen one.
Vec3 FreeRotationAxes(Constraints constraints);

template <>
struct Codec<Constraints> : PlainCodec<Constraints> {
    static void Read(const Reader& reader, Constraints& value);
    static void Write(const Writer& writer, Constraints value);
};

} // namespace Engine

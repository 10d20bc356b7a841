/*
 * Turns constraint bits into factors for each axis, and reads and writes them as data. Reading
 * takes a preset's name or a sum of bits; writing gives the number, which reading accepts again.
 */
#include "engine/physics/Constraints.h"

namespace Engine {

namespace {

constexpr int AllBits = static_cast<int>(Constraints::SpinOnly | Constraints::RotationY);

float Freedom(Constraints constraints, Constraints bit) {
    // A set bit means a locked axis, so it yields 0; multiplying a vector by the result removes
    // the locked parts.
    return (static_cast<int>(constraints) & static_cast<int>(bit)) != 0 ? 0.f : 1.f;
}

} // namespace

Vec3 FreePositionAxes(Constraints constraints) {
    using enum Constraints;
    return {Freedom(constraints, PositionX), Freedom(constraints, PositionY), Freedom(constraints, PositionZ)};
}

Vec3 FreeRotationAxes(Constraints constraints) {
    using enum Constraints;
    return {Freedom(constraints, RotationX), Freedom(constraints, RotationY), Freedom(constraints, RotationZ)};
}

void Codec<Constraints>::Read(const Reader& reader, Constraints& value) {
    if (reader.IsNumber()) {
        // Refuses a number with any bit outside the known ones, before the cast narrows it: 6 is 2
        // + 4 and passes, 7 does not. 0 passes and locks nothing.
        if ((reader.AsInteger() & ~std::int64_t{AllBits}) != 0) {
            reader.Fail("expected a sum of 2, 4, 8, 16, 32 and 64");
        }
        value = static_cast<Constraints>(reader.AsInteger());
    } else if (reader.AsString() == "Planar") {
        value = Constraints::Planar;
    } else if (reader.AsString() == "SpinOnly") {
        value = Constraints::SpinOnly;
    } else if (reader.AsString() == "SlideOnly") {
        value = Constraints::SlideOnly;
    } else {
        reader.Fail(R"(expected "Planar", "SpinOnly", "SlideOnly" or a number)");
    }
}

void Codec<Constraints>::Write(const Writer& writer, Constraints value) {
    writer.SetInteger(static_cast<int>(value));
}

} // namespace Engine

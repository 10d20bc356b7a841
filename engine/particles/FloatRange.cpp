/*
 * Draws a value between two ends and reads those ends from data as a pair: [2, 2] passes, [3, 1]
 * fails.
 */
#include "engine/particles/FloatRange.h"

#include "engine/core/data/Codec.h"
#include "engine/core/math/Random.h"

namespace Engine {

float FloatRange::Draw(Random& random) const {
    return random.Range(min, max);
}

void FloatRange::Read(const Reader& reader) {
    const auto ends = reader.As<Vec2>();
    if (ends.x > ends.y) {
        reader.Fail("a range is [min, max]");
    }
    *this = {ends.x, ends.y};
}

} // namespace Engine

#pragma once

namespace Engine {

class Random;
class Reader;

/// A value that is drawn anew for each particle. In data: [min, max], or one number.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Draw(Random& random) const;
    void Read(const Reader& reader);
    bool operator==(const FloatRange&) const = default;
};

} // namespace Engine

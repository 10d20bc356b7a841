#pragma once

#include <vector>

namespace Engine {

class Reader;

/// A smooth function through keys, level before the first and after the last. With no keys it is f(t) = t.
///
/// In data: "linear", "easeIn", "easeOut", "easeInOut", "overshoot", or a list of keys, each [time, value] (the slope
/// follows the neighbours), [time, value, slope] or [time, value, slopeIn, slopeOut].
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// `keys` are in rising order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const;
    void Read(const Reader& reader);

private:
    std::vector<Key> keys;
};

} // namespace Engine

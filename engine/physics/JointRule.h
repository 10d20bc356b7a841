#pragma once

#include <array>
#include <limits>
#include <optional>

namespace Engine {

/// What a joint allows, in the terms that the simulation works with: how far the joint's own object may be from its
/// rest pose, along and about the joint's three axes.
struct JointRule {
    struct Range {
        float low = 0;
        float high = 0;

        static constexpr Range Unbounded() {
            return {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
        }
        bool IsLocked() const { return low >= high; }
        bool operator==(const Range&) const = default;
    };

    /// Acts on the distance between the anchors, when that is outside `slack`.
    struct Spring {
        float stiffness = 0;
        float damping = 0;
        Range slack;
    };

    std::array<Range, 3> linear{};
    std::array<Range, 3> angular{}; ///< Radians.
    std::optional<Spring> spring{};
};

} // namespace Engine

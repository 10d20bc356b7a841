#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// How a joint stands, relative to its rest pose.
struct JointPose {
    Vec3 offset{0};
    Vec3 turn{0}; ///< Euler degrees.
    Vec3 scale{1};
    float shown = 1; ///< Shown from one half up.
};

/// One movement of a jointed figure: a curve for each number that changes. See `docs/animation-and-effects.md`.
class AnimationClip {
public:
    /// The numbers of a `JointPose`.
    enum class Channel { X = 0, Y = 1, Z = 2, RX = 3, RY = 4, RZ = 5, SX = 6, SY = 7, SZ = 8, Show = 9 };

    struct Track {
        Curve curve;    ///< Over the normalised time.
        float sign = 1; ///< -1 in a mirror image.
        float lag = 0;  ///< The part of a loop by which the track runs behind.
    };

    using JointTracks = std::map<Channel, Track>;

    /// Lays the clip's data over what the clip already holds.
    void Read(const Reader& reader);
    /// Swaps left and right.
    void Mirror();

    /// In 0..1 for any number of seconds since the start.
    float NormalizedTime(float seconds) const;
    /// Overwrites those numbers of `pose` that the clip has tracks for.
    void Sample(std::string_view joint, float seconds, JointPose& pose) const;

    std::string name;
    float length = 0; ///< Seconds; 0 for a still pose.
    bool loops = false;
    std::string next; ///< The state that follows a clip that does not loop; with none its last pose is held.
    std::map<std::string, JointTracks, std::less<>> tracks; ///< By joint.

private:
    void ReadTrack(std::string_view key, const Reader& reader);
};

} // namespace Engine

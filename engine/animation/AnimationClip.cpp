/*
 * Turns the written form of a clip into signed, delayed curves by joint and channel, and samples
 * them into a pose. Reading settles length and looping first, because the tracks depend on both,
 * and then reads the tracks, where one key may feed several channels or both sides of a figure.
 * The clip may already hold tracks copied from another; those that the data does not name stay as
 * they were. Sampling maps seconds to 0..1 and writes only the channels it finds.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Keyframes.h"
#include "engine/core/data/Codec.h"

#include <glm/common.hpp>

namespace Engine {

namespace {

using Channel = AnimationClip::Channel;

constexpr float HalfLoop = 0.5f;

std::vector<Channel> ChannelsNamed(std::string_view name) {
    using enum AnimationClip::Channel;
    static const std::map<std::string_view, std::vector<Channel>> channels{
        {"x", {X}},   {"y", {Y}},   {"z", {Z}},   {"rx", {RX}},        {"ry", {RY}},     {"rz", {RZ}},
        {"sx", {SX}}, {"sy", {SY}}, {"sz", {SZ}}, {"s", {SX, SY, SZ}}, {"show", {Show}},
    };
    const auto found = channels.find(name);
    return found == channels.end() ? std::vector<Channel>{} : found->second;
}

float& NumberOf(JointPose& pose, Channel channel) {
    // The channels run in threes, so the remainder picks the axis: RY is 4, and 4 % 3 = 1 is the y
    // of `turn`. Reordering the enum would break this and the comparisons below.
    const int axis = static_cast<int>(channel) % 3;
    if (channel <= Channel::Z) {
        return pose.offset[axis];
    }
    if (channel <= Channel::RZ) {
        return pose.turn[axis];
    }
    return channel <= Channel::SZ ? pose.scale[axis] : pose.shown;
}

/// The mirror stands across the X axis.
AnimationClip::Track Mirrored(AnimationClip::Track track, Channel channel) {
    // Reflection in X reverses sideways movement and the turns about the two other axes; a turn
    // about X itself looks the same on both sides.
    if (channel == Channel::X || channel == Channel::RY || channel == Channel::RZ) {
        track.sign = -track.sign;
    }
    return track;
}

/// "ArmL" for "ArmR" and the other way round; any other joint is its own.
std::string Counterpart(std::string joint) {
    if (joint.ends_with('L') || joint.ends_with('R')) {
        joint.back() = joint.back() == 'L' ? 'R' : 'L';
    }
    return joint;
}

} // namespace

void AnimationClip::Read(const Reader& reader) {
    const std::optional<Reader> loop = reader.Find("loop");
    const std::optional<Reader> once = reader.Find("once");
    if (loop && once) {
        reader.Fail(R"(a clip has "loop" or "once", not both)");
    }
    // With neither key, the length and looping of a copied clip stay in force.
    if (const std::optional<Reader>& seconds = loop ? loop : once) {
        length = seconds->As<float>();
        loops = loop.has_value();
        if (length <= 0) {
            seconds->Fail("a clip's length is more than 0 seconds");
        }
    }
    for (const auto& [key, member] : reader.Members()) {
        if (key == "next") {
            next = member.AsString();
        } else if (key != "loop" && key != "once" && key != "like" && key != "mirror") {
            ReadTrack(key, member);
        }
    }
}

void AnimationClip::ReadTrack(std::string_view key, const Reader& reader) {
    const std::size_t dot = key.rfind('.');
    const std::vector<Channel> channels = ChannelsNamed(key.substr(dot + 1));
    // Without a dot, `dot + 1` wraps to 0 and the whole key is looked up as a channel, so a bare
    // "x" needs the first test to be refused.
    if (dot == std::string_view::npos || channels.empty()) {
        reader.Fail(
            R"(a track is named "Joint.channel", the channel being x, y, z, rx, ry, rz, s, sx, sy, sz or show)");
    }
    if (reader.IsList() && length == 0) {
        reader.Fail(R"(a clip with moving tracks needs its length, as "loop" or "once")");
    }

    const Interpolation usual = channels.front() == Channel::Show ? Interpolation::Step : Interpolation::Smooth;
    const Track track{reader.IsRecord() ? ReadKeyframes(reader["linear"], Interpolation::Linear, loops)
                                        : ReadKeyframes(reader, usual, loops)};

    const std::string joint{key.substr(0, dot)};
    const bool alternates = joint.ends_with('~');
    if (alternates && !loops) {
        reader.Fail("only in a loop can the sides take turns");
    }
    // "Arm~.rx" gives ArmL the track as written and ArmR the same track half a loop later;
    // "Arm*.rx" moves both at once. The right side is mirrored per channel, so "ry" would also
    // change its sign there.
    for (const Channel channel : channels) {
        if (alternates || joint.ends_with('*')) {
            const std::string stem = joint.substr(0, joint.size() - 1);
            Track right = Mirrored(track, channel);
            right.lag = alternates ? HalfLoop : 0;
            tracks[stem + 'L'][channel] = track;
            tracks[stem + 'R'][channel] = right;
        } else {
            tracks[joint][channel] = track;
        }
    }
}

void AnimationClip::Mirror() {
    // The old map is taken out whole, as writing ArmL's tracks to ArmR in place would overwrite
    // tracks not yet read.
    for (const auto& [joint, jointTracks] : std::exchange(tracks, {})) {
        for (const auto& [channel, track] : jointTracks) {
            tracks[Counterpart(joint)][channel] = Mirrored(track, channel);
        }
    }
}

float AnimationClip::NormalizedTime(float seconds) const {
    if (length == 0) {
        return 0;
    }
    // After 2.5 seconds a loop of 2 seconds is at 0.25, while a clip that plays once stays at 1.
    return loops ? glm::fract(seconds / length) : Clamp01(seconds / length);
}

void AnimationClip::Sample(std::string_view joint, float seconds, JointPose& pose) const {
    const auto found = tracks.find(joint);
    if (found == tracks.end()) {
        return;
    }
    const float time = NormalizedTime(seconds);
    for (const auto& [channel, track] : found->second) {
        // Only a lagging track wraps: at time 0.2 with lag 0.5 it reads 0.7. Wrapping the others
        // would throw a finished clip from 1 back to 0.
        NumberOf(pose, channel) =
            track.sign * track.curve.Evaluate(track.lag > 0 ? glm::fract(time - track.lag) : time);
    }
}

} // namespace Engine

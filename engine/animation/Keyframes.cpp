/*
 * Turns the keys of a track into a curve in stages: reading and checking them, wrapping them round
 * for a loop, then shaping the way from key to key. Wrapping comes before the slopes are worked
 * out, so that the keys at the seam have neighbours on both sides.
 */
#include "engine/animation/Keyframes.h"

#include "engine/core/data/Codec.h"

namespace Engine {

namespace {

using Keys = std::vector<Curve::Key>;

/// The part of a clip that a step takes.
constexpr float StepTime = 1e-4f;

Keys ReadKeys(const Reader& reader, bool loops) {
    if (reader.IsNumber()) {
        return {{.value = reader.As<float>()}};
    }
    const std::vector<Reader> elements = reader.Elements();
    if (elements.empty()) {
        reader.Fail("a track needs at least one key");
    }
    // Four plain values lie at 0, 0.25, 0.5 and 0.75 in a loop, which leaves a gap for the way
    // back to the first; otherwise they reach from 0 to 1 in thirds. The minimum of 1 keeps a
    // single value from dividing by 0.
    const auto gaps = static_cast<float>(std::max<std::size_t>(loops ? elements.size() : elements.size() - 1, 1));
    Keys keys;
    for (const Reader& element : elements) {
        const Vec2 key =
            element.IsList() ? element.As<Vec2>() : Vec2{static_cast<float>(keys.size()) / gaps, element.As<float>()};
        if (key.x < 0 || key.x > 1 || (!keys.empty() && key.x <= keys.back().time)) {
            element.Fail("the times of keys must rise, within 0..1");
        }
        keys.push_back({.time = key.x, .value = key.y});
    }
    return keys;
}

/// Repeats the keys of the neighbouring rounds on both sides, so that the seam is like any other place.
Keys Wrapped(const Keys& keys) {
    Keys wrapped;
    for (const float round : {-1.f, 0.f, 1.f}) {
        for (const Curve::Key& key : keys) {
            const float time = key.time + round;
            // Keys at both 0 and 1 would meet at the seam. The strict comparisons drop the
            // repeated ones, leaving -1, 0, 1 and 2, so times still rise.
            const bool isOutside = round < 0 ? time < keys.front().time : time > keys.back().time;
            if (round == 0 || isOutside) {
                wrapped.push_back({.time = time, .value = key.value});
            }
        }
    }
    return wrapped;
}

Keys Stepped(const Keys& keys) {
    Keys stepped;
    for (const Curve::Key& key : keys) {
        // Holds the old value until just before the next key. Keys closer together than that get
        // no extra key, which would break the rising order.
        if (!stepped.empty() && key.time - StepTime > stepped.back().time) {
            stepped.push_back({.time = key.time - StepTime, .value = stepped.back().value});
        }
        stepped.push_back(key);
    }
    return stepped;
}

Keys Straightened(Keys keys) {
    for (std::size_t index = 1; index < keys.size(); ++index) {
        Curve::Key& from = keys[index - 1];
        Curve::Key& to = keys[index];
        from.slopeOut = to.slopeIn = (to.value - from.value) / (to.time - from.time);
    }
    return keys;
}

/// The harmonic mean of the slopes on both sides is gentle enough never to overshoot. A turning point is level.
Keys Smoothed(const Keys& keys) {
    Keys smoothed = Straightened(keys);
    for (Curve::Key& key : smoothed) {
        const float product = key.slopeIn * key.slopeOut;
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite slopes have a negative product and give
        // 0, which also avoids dividing by their sum when that is 0.
        key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
    }
    return smoothed;
}

} // namespace

Curve ReadKeyframes(const Reader& reader, Interpolation interpolation, bool loops) {
    Keys keys = ReadKeys(reader, loops);
    if (loops) {
        keys = Wrapped(keys);
    }
    if (interpolation == Interpolation::Step) {
        return Curve(Stepped(keys));
    }
    return Curve(interpolation == Interpolation::Linear ? Straightened(keys) : Smoothed(keys));
}

} // namespace Engine

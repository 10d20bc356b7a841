/*
 * Evaluates a curve through timed keys as cubic Hermite pieces, and reads such curves from data.
 * Read takes either the name of a preset or a list of keys, and works out the slopes that the list
 * leaves open. Evaluate relies on the strictly rising times that Read enforces.
 */
#include "engine/core/math/Curve.h"

#include "engine/core/data/Codec.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Curve::Key> NamedKeys(const Reader& reader) {
    const std::string& name = reader.AsString();
    if (name == "linear") {
        return {{0, 0, 1, 1}, {1, 1, 1, 1}};
    }
    if (name == "easeIn") {
        // With these slopes the cubic reduces to t * t; easeOut gives 2t - t * t in the same way.
        return {{0, 0, 0, 0}, {1, 1, 2, 2}};
    }
    if (name == "easeOut") {
        return {{0, 0, 2, 2}, {1, 1, 0, 0}};
    }
    if (name == "easeInOut") {
        return {{0, 0, 0, 0}, {1, 1, 0, 0}};
    }
    if (name == "overshoot") {
        // The steep start carries the curve to about 1.1 near time 0.58 before it settles at 1.
        return {{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}};
    }
    reader.Fail("no curve is called \"" + name + "\"");
}

/// Level at a peak or a trough, so that the curve never swings past the key.
float SlopeAmong(const std::vector<Curve::Key>& keys, std::size_t index) {
    const Curve::Key& key = keys[index];
    const Curve::Key& before = keys[index == 0 ? 0 : index - 1];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    const bool isInner = &before != &key && &after != &key;
    // A single key is its own neighbour on both sides and gets 0, which also avoids dividing by
    // zero. For the values 0, 2, 3 at times 0, 1, 2 the middle slope is (3 - 0) / (2 - 0) = 1.5.
    if (&before == &after || (isInner && (key.value - before.value) * (after.value - key.value) <= 0)) {
        return 0;
    }
    return (after.value - before.value) / (after.time - before.time);
}

} // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return time;
    }
    // Finds the first key later than time, so a time exactly on a key starts the piece there with
    // t = 0. Outside the keys the end values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. For easeIn at
    // 0.5 this gives 0.25 * (2 * 1 - 0.5 * 1 * 2) = 0.25.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->slopeIn);
}

void Curve::Read(const Reader& reader) {
    if (reader.IsString()) {
        keys = NamedKeys(reader);
        return;
    }
    keys.clear();
    std::vector<std::size_t> withoutSlope;
    for (const Reader& element : reader.Elements()) {
        const auto numbers = element.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) {
            element.Fail("a key is a time, a value and up to two slopes");
        }
        if (!keys.empty() && numbers[0] <= keys.back().time) {
            element.Fail("the times of the keys must rise");
        }
        if (numbers.size() == 2) {
            withoutSlope.push_back(keys.size());
            keys.push_back({numbers[0], numbers[1]});
        } else {
            // With three numbers the last one serves as both slopes.
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers.back()});
        }
    }
    // Waits until all keys are read, because a slope depends on the key after it too.
    for (const std::size_t index : withoutSlope) {
        keys[index].slopeIn = keys[index].slopeOut = SlopeAmong(keys, index);
    }
}

} // namespace Engine

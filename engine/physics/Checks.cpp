/*
 * Tests numbers before physics uses them. The public functions each choose a condition and its
 * wording, and pass both to Check, which logs a failure and returns the verdict, so that the
 * caller can refuse or replace the value.
 */
#include "engine/physics/Checks.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

namespace {

/// Anything less is as good as zero, and dividing by it would overflow sooner or later.
constexpr float LeastPositive = 1e-6f;

bool Check(bool holds, const Component& component, std::string_view what, std::string_view demand) {
    if (!holds) {
        Log::Error("{}: the {} of its {} must be {}", component.Owner().Path(), what, component.Class().name, demand);
    }
    return holds;
}

} // namespace

bool CheckFinite(const Component& component, std::string_view what, Vec3 value) {
    return Check(IsFinite(value), component, what, "finite");
}

bool CheckFinite(const Component& component, std::string_view what, Quat value) {
    return Check(IsFinite(value), component, what, "finite");
}

bool CheckPositive(const Component& component, std::string_view what, float value) {
    // Infinity would pass the comparison alone, hence the test for finite. 0.0000005 is refused
    // although it is above zero.
    return Check(std::isfinite(value) && value >= LeastPositive, component, what, "finite and above zero");
}

bool CheckPositive(const Component& component, std::string_view what, Vec3 value) {
    // Stops at the first bad axis, so a vector logs one error at most.
    return CheckPositive(component, what, value.x) && CheckPositive(component, what, value.y) &&
           CheckPositive(component, what, value.z);
}

bool CheckNotNegative(const Component& component, std::string_view what, float value) {
    return Check(std::isfinite(value) && value >= 0, component, what, "finite and not negative");
}

} // namespace Engine

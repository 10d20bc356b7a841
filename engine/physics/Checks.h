#pragma once

#include "engine/core/scene/Component.h"

#include <string_view>

// Each tells whether `value` may be the `what` of `component`, and logs an error naming the object when not.
namespace Engine {

bool CheckFinite(const Component& component, std::string_view what, Vec3 value);
bool CheckFinite(const Component& component, std::string_view what, Quat value);
bool CheckPositive(const Component& component, std::string_view what, float value);
bool CheckPositive(const Component& component, std::string_view what, Vec3 value);
bool CheckNotNegative(const Component& component, std::string_view what, float value);

} // namespace Engine

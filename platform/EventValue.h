#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// The value of one parameter of a reported event.
using EventValue = std::variant<std::string, int, std::int64_t, float, double, bool>;

struct EventParameter {
    std::string name;
    EventValue value;
};

using EventParameters = std::vector<EventParameter>;

} // namespace Platform

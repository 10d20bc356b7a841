#pragma once

#include <string_view>

/// Hints on how a tool that edits settings is to show a field. They have no effect on a run.
namespace Zandrix::Attributes {

struct Disable {};

struct Label {
    std::string_view label;
};

struct Min {
    float min = 0;
};

struct Max {
    float max = 0;
};

} // namespace Zandrix::Attributes

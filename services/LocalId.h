#pragma once

#include "platform/Device.h"

#include <string>
#include <string_view>

namespace Services {

/// What a service would know this installation by: the same in every run on one data directory, and different for
/// each `purpose`.
std::string LocalId(const Platform::Device& device, std::string_view purpose);

} // namespace Services

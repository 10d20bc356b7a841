/*
 * Hashes the data directory joined with the purpose, and pads the hexadecimal result to sixteen
 * digits.
 */
#include "services/LocalId.h"

#include <fmt/core.h>

namespace Services {

std::string LocalId(const Platform::Device& device, std::string_view purpose) {
    return fmt::format("{:016x}", std::filesystem::hash_value(device.DataDirectory() / purpose));
}

} // namespace Services

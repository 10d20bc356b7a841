#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Host {

std::filesystem::path ExecutableDirectory();

/// The file of that name in the `assets` directory beside the executable, if there is one.
std::optional<std::filesystem::path> FindShippedAsset(std::string_view fileName);

} // namespace Host

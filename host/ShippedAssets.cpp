/*
 * Looks for assets beside the running executable, which Linux's /proc link names, so the working
 * directory does not matter.
 */
#include "host/ShippedAssets.h"

namespace Host {

std::filesystem::path ExecutableDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::filesystem::path> FindShippedAsset(std::string_view fileName) {
    static const std::filesystem::path directory = ExecutableDirectory() / "assets";
    std::filesystem::path path = directory / fileName;
    std::error_code ignored;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return std::nullopt;
    }
    return path;
}

} // namespace Host

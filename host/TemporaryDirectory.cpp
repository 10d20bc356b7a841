/*
 * Makes a uniquely named directory under the system's temporary path and removes it with the
 * object.
 */
#include "host/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Host {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hoist-away-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    }
    path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Host

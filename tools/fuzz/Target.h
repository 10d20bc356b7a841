#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Fuzz {

/// Texts by the place that they come from: a file, a stored entry, a remote key.
using Input = std::map<std::string, std::string>;

/// Something that reads outside text.
struct Target {
    Input sample; ///< Well formed, for the mutator to start from.
    /// Any exception that leaves it is a finding. So is what a sanitizer reports, which ends the process.
    std::function<void(const Input&)> read;
};

inline void Require(bool holds, std::string_view complaint) {
    if (!holds) {
        throw std::logic_error(std::string(complaint));
    }
}

// One reader at a time, in an app that has nothing else.
Target TimeSpans();
Target Versions();
Target Schedules();

/// How much is started on a data directory.
enum class Reach {
    Managers = 0, ///< The SDK and the framework's managers, with no scene. Many times as fast.
    Game = 1,     ///< The whole game, taken through its screens.
};

/// The bytes of the files in the data directory.
Target StoredFiles(Reach reach);
/// The JSON of the key-value stores, enciphered as it should be.
Target Stores(Reach reach);
/// The single entries of the stores and the preferences, each stored as it should be.
Target Records(Reach reach);
/// The file that remote configuration serves.
Target RemoteValues(Reach reach);

} // namespace Fuzz

#pragma once

#include <string>

namespace Zandrix::RemoteConfig {

/// The base of a record that is read from a remote value holding JSON.
struct RemoteConfigJson {
    std::string Json;      ///< The text that was parsed.
    std::string ConfigKey; ///< The key that it came from.
};

} // namespace Zandrix::RemoteConfig

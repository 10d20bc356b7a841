#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zandrix::RemoteConfig {

/// Reads the service's value of `key` into `value`. When there is none, `value` stays as it is; so it does, with a
/// warning, when the text is not of the type asked for.
void ReadRemoteValue(std::string_view key, bool& value);
void ReadRemoteValue(std::string_view key, std::int64_t& value);
void ReadRemoteValue(std::string_view key, double& value);
void ReadRemoteValue(std::string_view key, std::string& value);

} // namespace Zandrix::RemoteConfig

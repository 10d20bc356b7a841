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

/// `value` in the narrower type that a caller asked for. When it does not fit, a warning naming `key`, and `fallback`.
int Narrowed(std::string_view key, std::int64_t value, int fallback);
float Narrowed(std::string_view key, double value, float fallback);

} // namespace Zandrix::RemoteConfig

#pragma once

#include <string_view>

namespace Zandrix::ZandrixVersion {

inline constexpr std::string_view Version = "5.7.8.43";
inline constexpr std::string_view CurrentEngineVersion = "1.0.0f1";
inline constexpr std::string_view MinEngineVersion = CurrentEngineVersion;
inline constexpr std::string_view MaxEngineVersion = CurrentEngineVersion;

/// Below 0 when `target` is older than the running engine, above 0 when newer. Only the parts that both have count,
/// and a part may be mixed: a number, letters and another number, as in "3f1".
int CompareToCurrentEngineVersion(std::string_view target);

} // namespace Zandrix::ZandrixVersion

#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Local times as stored records keep them: "yyyyMMddHHmmss".
namespace Zandrix::DateText {

/// Stands for "never".
inline constexpr std::chrono::local_seconds Lowest = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

std::chrono::local_seconds Now();
std::string Format(std::chrono::local_seconds time);
/// "yyyy/MM/dd HH:mm"
std::string FormatForReading(std::chrono::local_seconds time);
/// `Lowest` when the text is no date.
std::chrono::local_seconds Parse(std::string_view text);

} // namespace Zandrix::DateText

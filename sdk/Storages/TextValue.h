#pragma once

#include <fmt/core.h>

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Numbers and flags as the texts that the stores keep: the same in every locale.
namespace Zandrix::Storages {

/// Without the white space around it.
std::string_view Trimmed(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Only ASCII letters change.
std::string LowerCased(std::string_view text);
/// Whether the bytes are text: well-formed UTF-8, without overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(std::string_view bytes);

/// "True" or "False" for a flag; for a number, the fewest digits that read back the same.
template <class T>
requires std::is_arithmetic_v<T> std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else {
        return fmt::format("{}", value);
    }
}

/// Nothing unless the whole text, white space aside, is a `T`. A flag may be in any case.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> FromText(std::string_view text) {
    text = Trimmed(text);
    if constexpr (std::same_as<T, bool>) {
        const std::string word = LowerCased(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }
}

} // namespace Zandrix::Storages

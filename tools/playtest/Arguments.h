#pragma once

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Playtest {

/// The words of a command line, taken out one option at a time. Whatever is wrong throws `std::invalid_argument`.
class Arguments {
public:
    explicit Arguments(std::span<char* const> arguments) : words(arguments.begin(), arguments.end()) {}

    /// The first word that is left; `what` names it when there is none.
    std::string TakeWord(std::string_view what);
    bool TakeFlag(std::string_view name);
    /// The word after the first `name` that is left.
    std::optional<std::string> TakeText(std::string_view name);

    /// The number after the first `name` that is left, from 0 to `most`.
    template <class Number>
    std::optional<Number> Take(std::string_view name, Number most = std::numeric_limits<Number>::max()) {
        const auto text = TakeText(name);
        try {
            return text ? std::optional(Parse<Number>(*text, most)) : std::nullopt;
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{} {}", name, error.what()));
        }
    }

    /// Refuses any word that is left.
    void Finish() const;

    /// A number from 0 to `most`. Neither "nan" nor "inf" is one.
    template <class Number>
    static Number Parse(std::string_view text, Number most = std::numeric_limits<Number>::max()) {
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Floating point reads "nan" and "inf" as well.
        const bool isFinite = !std::is_floating_point_v<Number> || std::isfinite(static_cast<double>(number));
        if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('-') || !isFinite) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number from 0 up", text));
        }
        if (number > most) {
            throw std::invalid_argument(fmt::format("\"{}\" is more than {}", text, most));
        }
        return number;
    }

    /// "540x960" at 'x' gives both sides.
    static std::pair<std::string, std::string> Split(const std::string& text, char separator);

private:
    std::vector<std::string> words;
};

} // namespace Playtest

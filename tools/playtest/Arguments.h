#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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

    template <class Number>
    std::optional<Number> Take(std::string_view name) {
        const auto text = TakeText(name);
        return text ? std::optional(Parse<Number>(*text)) : std::nullopt;
    }

    /// Refuses any word that is left.
    void Finish() const;

    /// A number that is not negative.
    template <class Number>
    static Number Parse(std::string_view text) {
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('-')) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a number from 0 up");
        }
        return number;
    }

    /// "540x960" at 'x' gives both sides.
    static std::pair<std::string, std::string> Split(const std::string& text, char separator);

private:
    std::vector<std::string> words;
};

} // namespace Playtest

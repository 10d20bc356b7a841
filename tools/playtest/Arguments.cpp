/*
 * Takes words out of one shared list as they are understood, so that Finish can refuse the rest.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/core.h>

#include <algorithm>

namespace Playtest {

// An option in front counts as no word, so a plain word must come before any option still left.
std::string Arguments::TakeWord(std::string_view what) {
    if (words.empty() || words.front().starts_with('-')) {
        throw std::invalid_argument(fmt::format("{} is missing", what));
    }
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

bool Arguments::TakeFlag(std::string_view name) {
    // Removes every copy, so a repeated flag passes Finish.
    return std::erase(words, name) > 0;
}

std::optional<std::string> Arguments::TakeText(std::string_view name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) {
        return std::nullopt;
    }
    if (std::next(option) == words.end()) {
        throw std::invalid_argument(fmt::format("{} needs a value", name));
    }
    // Moved out before the erase, which invalidates the iterator.
    std::string text = std::move(*std::next(option));
    words.erase(option, option + 2);
    return text;
}

void Arguments::Finish() const {
    if (!words.empty()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not understood", words.front()));
    }
}

std::pair<std::string, std::string> Arguments::Split(const std::string& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" lacks its '{}'", text, separator));
    }
    // Cuts at the first separator: "540x960x2" gives "540" and "960x2".
    return {text.substr(0, at), text.substr(at + 1)};
}

} // namespace Playtest

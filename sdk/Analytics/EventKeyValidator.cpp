/*
 * Turns any text into a name the reporting services accept and lists what had to change. The steps
 * build on each other: characters are cleaned first, then reserved prefixes are masked, then the
 * length is checked.
 */
#include "sdk/Analytics/EventKeyValidator.h"

#include <fmt/format.h>

#include <array>

namespace Zandrix::Analytics {

namespace {

constexpr std::array<std::string_view, 4> prohibitedPrefixes{"firebase_", "google_", "ga_", "unity_"};
constexpr std::string_view replaceToUnderScore = ".-+ ";
constexpr std::string_view validChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// The bytes of the first UTF-8 character.
std::string_view FirstCharacter(std::string_view text) {
    // The text must not be empty. At least one byte is taken even from malformed UTF-8, so the
    // caller's loop always moves forward.
    const auto isContinuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    const auto isAscii = [](unsigned char byte) { return byte < 0x80; };
    std::size_t size = 1;
    while (!isAscii(text.front()) && size < text.size() && isContinuation(text[size])) {
        ++size;
    }
    return text.substr(0, size);
}

void CleanCharacters(std::string_view name, Validation& result) {
    constexpr std::size_t SurrogatePairBytes = 4;
    while (!name.empty()) {
        const std::string_view character = FirstCharacter(name);
        name.remove_prefix(character.size());
        if (validChars.find(character) != std::string_view::npos) {
            result.validName += character;
            continue;
        }
        if (replaceToUnderScore.find(character) != std::string_view::npos) {
            result.validName += '_';
        }
        // The services count in UTF-16 units.
        const std::size_t units = character.size() == SurrogatePairBytes ? 2 : 1;
        // A replaced character counts as an error too: "a b" becomes "a_b" with one error. A
        // four-byte emoji is dropped and adds the same error twice.
        result.errors.insert(result.errors.end(), units, fmt::format("Wrong char:{}", character));
    }
}

} // namespace

std::string Validation::ToString() const {
    return fmt::format("{}", fmt::join(errors, "\n"));
}

Validation EventKeyValidator::Validate(std::string_view name) {
    Validation result;
    CleanCharacters(name, result);
    for (const std::string_view prefix : prohibitedPrefixes) {
        // Runs on the cleaned name, so "ga-x" is caught as "ga_x" and becomes "Xga_x". After that
        // no other prefix can match.
        if (result.validName.starts_with(prefix)) {
            result.validName = "X" + result.validName;
            result.errors.push_back(fmt::format("Invalid prefix:{}", prefix));
        }
    }
    if (result.validName.empty()) {
        result.validName = "Invalid";
        result.errors.emplace_back("Name is empty");
    } else if (result.validName.size() > MaxLength) {
        // Comes after the prefix step because the added X can push a name of 40 to 41. Only ASCII
        // is left, so the cut cannot split a character.
        result.validName.resize(MaxLength);
        result.errors.emplace_back("Name is too long");
    }
    return result;
}

Validation EventKeyValidator::ValidateWithoutAssertion(std::string_view name) {
    return Validate(name);
}

} // namespace Zandrix::Analytics

#include "sdk/Storages/TextValue.h"

#include <algorithm>
#include <array>

namespace Zandrix::Storages {

namespace {

/// The characters of UTF-8 whose first byte lies in [leadFirst, leadLast]: how many bytes they take, and the range of
/// their second byte, which is narrower where it would give an overlong form, a surrogate or a code point past
/// U+10FFFF.
struct Sequence {
    unsigned char leadFirst;
    unsigned char leadLast;
    std::size_t length;
    unsigned char secondFirst;
    unsigned char secondLast;
};

constexpr std::array<Sequence, 9> WellFormed{{
    {0x00, 0x7F, 1, 0, 0},
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

} // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return lower;
}

bool IsUtf8(std::string_view bytes) {
    // Every byte after the second of a character is 10xxxxxx.
    constexpr unsigned char TailMask = 0xC0;
    constexpr unsigned char Tail = 0x80;
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const auto sequence = std::ranges::find_if(
            WellFormed, [&](const Sequence& form) { return lead >= form.leadFirst && lead <= form.leadLast; });
        if (sequence == WellFormed.end() || bytes.size() < sequence->length) {
            return false;
        }
        for (std::size_t index = 1; index < sequence->length; ++index) {
            const auto byte = static_cast<unsigned char>(bytes[index]);
            if (index == 1 ? byte < sequence->secondFirst || byte > sequence->secondLast : (byte & TailMask) != Tail) {
                return false;
            }
        }
        bytes.remove_prefix(sequence->length);
    }
    return true;
}

} // namespace Zandrix::Storages

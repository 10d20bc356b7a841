/*
 * Damages an input by a random number of edits, each on a text chosen at random. Mutate decides
 * how many, and Edit draws a position, a length and one of sixteen cases, the greater part of
 * which swap numbers or values for awkward ones. All choices come from the one generator, in
 * order, so adding or moving a draw changes what a seed produces. The places that the texts come
 * from are never altered.
 */
#include "tools/fuzz/Mutator.h"

namespace Fuzz {

namespace {

constexpr std::size_t SpareEdits = 4; ///< An input gets at most so many more edits than it has texts.
constexpr std::size_t LongestStretch = 24;
constexpr std::size_t MostRepeats = 300;
constexpr std::string_view Digits = "0123456789";

// clang-format off
constexpr std::string_view Numbers[]{
    "0", "1", "2", "-1", "-0", "0.5", "59", "60", "998", "999", "99999", "1000000", "1e-45", "1e38", "-1e38", "1e308",
    "2147483647", "2147483646", "-2147483648", "2147483648", "4294967297",
    "9223372036854775807", "-9223372036854775808", "18446744073709551616",
    "00010101000000", "99991231235959", "20240229000000", "340000000000000000000000000000000000000", "nan", "inf",
};
constexpr std::string_view Values[]{
    "null", "true", "false", "[]", "{}", "[null]", "[{}]", "7", R"("")", R"(" ")", R"("{0}{")", R"("../x")",
    R"("\u0000")", R"("\ud800")", R"("あ")",
};
constexpr std::string_view Words[]{
    "\"", "\\", "{", "}", "[", "]", ":", ",", ".", "-", " ", "\n", "=", "==", "//", "/*", "{}", "%s", "\xff", "\xe3\x81",
    "x", "X", "w", "d", "h", "min", "s", "ms", "f1", "Android OS ",
};
// clang-format on

/// Where each run of digits starts.
std::vector<std::size_t> NumbersIn(std::string_view text) {
    std::vector<std::size_t> starts;
    // "a12b3" gives 1 and 4. Signs and points are no digits, so "-1.5" counts as two numbers, at 1
    // and 3. After a run that reaches the end both searches give npos, which ends the loop.
    for (auto at = text.find_first_of(Digits); at != text.npos;
         at = text.find_first_of(Digits, text.find_first_not_of(Digits, at))) {
        starts.push_back(at);
    }
    return starts;
}

void PutNumber(std::string& text, std::size_t start, std::string_view number) {
    // For a run that reaches the end of the text the count is far too large, and replace cuts it
    // to what is there.
    text.replace(start, text.find_first_not_of(Digits, start) - start, number);
}

} // namespace

Input Mutator::Mutate(Input input) {
    // One text gets 1 to 5 edits, and may get all of them itself. The input must hold at least one
    // text to pick from.
    for (std::size_t edits = 1 + Below(input.size() + SpareEdits); edits > 0; --edits) {
        Edit(Pick(input).second);
    }
    return input;
}

void Mutator::Edit(std::string& text) {
    // May equal the size, which replace, erase and insert all accept as the position just past the
    // end.
    const std::size_t at = Below(text.size() + 1);
    const std::size_t length = 1 + Below(LongestStretch);
    // Most edits keep the syntax whole: a text that is refused at once reaches none of the code behind its parser.
    switch (Below(16)) {
    case 0:
        text.replace(at, 1, 1, static_cast<char>(random.Bits()));
        break;
    case 1:
        text.erase(at, length);
        break;
    case 2:
        text.resize(at);
        break;
    case 3:
        for (std::size_t repeats = Below(MostRepeats); repeats > 0; --repeats) {
            // substr makes a copy, so the text can grow while it is being read. At most 299
            // stretches of 24 characters are added, 7176 in all.
            text.insert(at, text.substr(at, length));
        }
        break;
    case 4:
    case 5:
        text.insert(at, Pick(Words));
        break;
    case 6:
    case 7:
        ReplaceValue(text);
        break;
    case 8:
    case 9:
    case 10:
        ReplaceAllNumbers(text);
        break;
    // The cases from 11 to 15, so five edits in sixteen.
    default:
        ReplaceNumber(text);
    }
}

void Mutator::ReplaceNumber(std::string& text) {
    if (const std::vector<std::size_t> starts = NumbersIn(text); !starts.empty()) {
        const std::size_t start = Pick(starts);
        PutNumber(text, start, Pick(Numbers));
    }
}

void Mutator::ReplaceAllNumbers(std::string& text) {
    const std::string_view number = Pick(Numbers);
    const std::vector<std::size_t> starts = NumbersIn(text);
    // Goes from back to front, since a replacement of another length shifts only what follows it.
    // With "999", "1:22" becomes "1:999" and then "999:999".
    std::for_each(starts.rbegin(), starts.rend(), [&](std::size_t start) { PutNumber(text, start, number); });
}

/// What follows a colon, up to the end of that member; the whole text when there is none.
void Mutator::ReplaceValue(std::string& text) {
    // The search starts at a random place, so a colon before it goes unseen.
    const std::size_t colon = text.find(':', Below(text.size()));
    if (colon == text.npos) {
        text = Pick(Values);
    } else {
        // In {"a":1,"b":2} the first colon is at 4 and the comma at 6, so one character is
        // replaced. The first comma or closing brace ends the stretch, even one inside a nested
        // value.
        text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, Pick(Values));
    }
}

} // namespace Fuzz

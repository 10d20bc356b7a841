/*
 * Turns a text into characters with a typeface, glyph and advance, and then breaks them into
 * lines. The constructor reads characters and tags from the front of the text and passes each
 * character to Append. BreakLines goes paragraph by paragraph through TakeParagraph, which calls
 * TakeLine; both move `start` past what they took. A line is a span of `characters`, so it is
 * valid only while this object keeps them.
 */
#include "engine/render/text/ShapedText.h"

#include "engine/render/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

namespace Engine {

namespace {

constexpr char32_t NoBreakSpace = U'\u00a0';
constexpr char32_t Replacement = U'\ufffd';
constexpr std::u32string_view Spaces = U" \t\r\n\u00a0\u3000";
constexpr std::u32string_view NeverFirst =
    U",.!?:;)]%、。，．！？：；）」』】》〉”’…・ー〜～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverLast = U"([（「『【《〈“‘";

bool IsOneOf(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

/// Chinese and Japanese are written without spaces, and break between any two characters.
bool IsIdeographic(char32_t code) {
    return (code >= U'\u2e80' && code <= U'\u9fff') || (code >= U'\uff00' && code <= U'\uffef');
}

/// Takes one character off the front of the text; a byte that is not UTF-8 counts as one.
char32_t TakeCharacter(std::string_view& text) {
    FcChar32 code = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &code, std::ssize(text));
    // At least one byte goes, even on failure, or the constructor's loop would not end.
    text.remove_prefix(std::max(length, 1));
    return length > 0 ? code : Replacement;
}

/// Takes a tag off the front of the text, if one is there, and follows it if it is about colour.
bool TakeTag(std::string_view& text, std::vector<std::optional<Color>>& colors) {
    constexpr std::string_view ColorTag = "color=";
    // A `<` with no `>` after it is ordinary text. With one, everything between them is removed,
    // even if the tag is unknown.
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, end - 1);
    if (tag.starts_with(ColorTag)) {
        colors.push_back(Color::FromHex(tag.substr(ColorTag.size())));
    } else if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
    }
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, bool isRich) {
    std::vector<std::optional<Color>> colors;
    for (std::string_view rest = text; !rest.empty();) {
        if (!isRich || !TakeTag(rest, colors)) {
            // Counts bytes of the original text, tags included: in "<color=f00>Hi" the H has index
            // 11.
            const int textIndex = static_cast<int>(text.size() - rest.size());
            Append(TakeCharacter(rest), textIndex, colors.empty() ? std::nullopt : colors.back(), font);
        }
    }
}

void ShapedText::Append(char32_t code, int textIndex, std::optional<Color> color, const Font& font) {
    const bool isSpace = IsOneOf(code, Spaces);
    Typeface* face = nullptr;
    unsigned glyph = 0;
    for (const std::string& family : font.families) {
        if (Typeface* candidate = FontLibrary::Instance().Find(family, font.bold)) {
            face = candidate;
            // Glyph 0 means that the family lacks the character. If all of them do, the last one
            // that opened stays, with glyph 0. Each kind of space is measured as an ordinary one,
            // and is stored without a face, by which TakeLine knows it.
            glyph = face->GlyphOf(isSpace ? U' ' : code);
            if (glyph != 0) {
                break;
            }
        }
    }
    characters.push_back({code, textIndex, color, isSpace ? nullptr : face, glyph, face ? face->Advance(glyph) : 0});
}

bool ShapedText::MayBreakBefore(std::size_t index) const {
    const char32_t before = characters[index - 1].code;
    const char32_t after = characters[index].code;
    // The bans come first, since they also hold between ideographs. `index` must be at least 1.
    if (IsOneOf(after, Spaces) || IsOneOf(after, NeverFirst) || IsOneOf(before, NeverLast)) {
        return false;
    }
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

ShapedText::Line ShapedText::TakeLine(std::size_t& start, float width) const {
    // A no-break space is a worse place to break than any proper one, but better than the middle of a word.
    std::optional<std::size_t> properBreak;
    std::optional<std::size_t> reluctantBreak;
    Line line;
    std::size_t end = start;
    float used = 0;
    bool isFull = false;
    for (; end < characters.size() && characters[end].code != U'\n'; ++end) {
        if (end > start && MayBreakBefore(end)) {
            properBreak = end;
        } else if (end > start && characters[end - 1].code == NoBreakSpace) {
            reluctantBreak = end;
        }
        used += characters[end].advance;
        // Spaces may hang over the edge. The first character is taken even if it is too wide, so
        // that each line moves on.
        isFull = used > width && end > start && characters[end].face;
        if (isFull) {
            line.splitsWord = !properBreak && !reluctantBreak;
            // With advances of 10 and a width of 65, "foo bar" overflows at the r and goes back to
            // the b. The line is then trimmed to "foo", 30 wide.
            end = properBreak.value_or(reluctantBreak.value_or(end));
            break;
        }
    }

    line.characters = std::span(characters).subspan(start, end - start);
    while (!line.characters.empty() && !line.characters.back().face) {
        line.characters = line.characters.first(line.characters.size() - 1);
    }
    for (const Character& character : line.characters) {
        line.width += character.advance;
    }
    // Skips the line feed, or ends one past the last character, so callers must compare with `<`.
    // A line feed at the very end adds no empty line.
    start = isFull ? end : end + 1;
    return line;
}

std::vector<ShapedText::Line> ShapedText::TakeParagraph(std::size_t& start, float width) const {
    std::vector<Line> lines;
    do {
        lines.push_back(TakeLine(start, width));
    } while (start < characters.size() && characters[start - 1].code != U'\n');
    return lines;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float width, bool balances) const {
    constexpr float NarrowingStep = 0.5f;
    std::vector<Line> lines;
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t paragraphStart = start;
        std::vector<Line> best = TakeParagraph(start, width);
        // Narrows the paragraph while its number of lines stays the same, which evens them out.
        // Four words of 30 with spaces of 10 fill a width of 110 as 110 and 30; at 109.5 they
        // become 70 and 70, and at 69.5 they would need four lines, so the search stops.
        for (float narrower = width - NarrowingStep; balances && best.size() > 1 && narrower > width / 2;
             narrower -= NarrowingStep) {
            // A copy, so that `start` keeps the paragraph's end from the first pass.
            std::size_t again = paragraphStart;
            std::vector<Line> trial = TakeParagraph(again, narrower);
            if (trial.size() > best.size() || std::ranges::any_of(trial, &Line::splitsWord)) {
                break;
            }
            best = std::move(trial);
        }
        lines.insert(lines.end(), best.begin(), best.end());
    }
    return lines;
}

} // namespace Engine

/*
 * Lays out short texts and checks where lines break, how glyphs are placed and how text shrinks to
 * its box. The tests on line breaks go through Lines, which turns a layout back into one string
 * per line; the others read the glyphs, sizes and flags directly. AppTest supplies the running
 * engine and collects the errors that a layout reports.
 */
#include "engine/render/text/TextLayout.h"

#include "tests/support/AppTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TextLayoutTest : public AppTest {
protected:
    /// The text's lines in a box that is so many ems wide.
    static std::vector<std::string> Lines(const std::string& text, float ems,
                                          Alignment alignment = Alignment::UpperLeft) {
        // With size 1 an em is one unit, so the box width can be given in ems. Shrinking is off,
        // as it would make room instead of breaking lines.
        const TextLayout layout =
            TextLayout::Of(text, {.size = 1, .alignment = alignment, .shrinks = false}, {{0, 0}, {ems, 100}});
        std::vector<std::string> lines(layout.lineCount);
        std::size_t end = text.size();
        // Going backwards, each glyph overwrites its line with the text from itself to the line's
        // end, so the line's first glyph has the last word. Characters without a glyph, such as a
        // line feed, fall to the line before them, and a line without glyphs stays empty.
        for (auto glyph = layout.glyphs.rbegin(); glyph != layout.glyphs.rend(); ++glyph) {
            lines[glyph->line] = text.substr(glyph->textIndex, end - glyph->textIndex);
            // The next glyph in reverse is the previous one in the text. If it is on another line,
            // the current glyph begins its line and marks where the earlier one ends.
            if (std::next(glyph) == layout.glyphs.rend() || std::next(glyph)->line != glyph->line) {
                end = glyph->textIndex;
            }
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
    EXPECT_THAT(Lines("pull the plug\nnow", 4.5f), ElementsAre("pull the ", "plug\n", "now"));
    EXPECT_THAT(Lines("mmmmm", 3), ElementsAre("mmm", "mm"));
    // Four characters would fit, but the full stop must not begin a line, so う moves down with it.
    EXPECT_THAT(Lines("助けよう。今すぐ", 4.5f), ElementsAre("助けよ", "う。今す", "ぐ"));
    // Between Korean words the no-break space may end a line, and 이용약관 moves down whole. Between
    // the Latin letters of the next case it holds both halves together.
    EXPECT_THAT(Lines("서비스\u00a0이용약관", 5.5f), ElementsAre("서비스\u00a0", "이용약관"));
    EXPECT_THAT(Lines("a mm\u00a0mm", 4.2f), ElementsAre("a ", "mm\u00a0mm"));
}

TEST_F(TextLayoutTest, ACentredParagraphLeavesNoWordAloneOnItsLastLine) {
    EXPECT_THAT(Lines("one two one two\n\nend", 7), ElementsAre("one two one ", "two\n\n", "", "end"));
    // The same text and width as above; centring moves one more word down to keep the last one
    // company.
    EXPECT_THAT(Lines("one two one two\n\nend", 7, Alignment::MiddleCenter),
                ElementsAre("one two ", "one two\n\n", "", "end"));
}

TEST_F(TextLayoutTest, EveryLanguageHasItsGlyphs) {
    for (const PlacedGlyph& glyph :
         TextLayout::Of("Grüße ¿çà? レベル 关卡 關卡 레벨", {}, {{0, 0}, {2000, 100}}).glyphs) {
        // Glyph 0 is the one a font shows for a character it lacks.
        EXPECT_NE(glyph.glyph, 0U) << "at byte " << glyph.textIndex;
    }
}

TEST_F(TextLayoutTest, ALongWordShrinksToFitRatherThanBreak) {
    const Rect box{{0, 0}, {300, 200}};
    const TextLayout layout = TextLayout::Of("Datenschutzerklärung", {.size = 60}, box);

    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lineCount, 1);
    // The lower bound makes sure that the word shrinks no further than it must.
    EXPECT_THAT(layout.size.x, testing::AllOf(testing::Gt(280), testing::Le(300)));
    EXPECT_EQ(TextLayout::Of("OK", {.size = 60}, box).fontSize, 60);
    EXPECT_FALSE(TextLayout::Of("Datenschutzerklärung", {.size = 60, .wraps = false, .shrinks = false}, box).fits);
}

TEST_F(TextLayoutTest, LinesAreAlignedAndSpacedInTheirBox) {
    const TextStyle style{.size = 40, .alignment = Alignment::LowerRight, .lineSpacing = 2};
    const TextLayout layout = TextLayout::Of("a\nb ", style, {{10, 20}, {300, 300}});
    const Rect upper = layout.glyphs.at(0).cell;
    const Rect lower = layout.glyphs.at(1).cell;

    // The right edge is 10 + 300 = 310. The second line meets it with its b, so the trailing space
    // does not count.
    EXPECT_NEAR(upper.Max().x, 310, 0.01f);
    EXPECT_NEAR(lower.Max().x, 310, 0.01f);
    EXPECT_NEAR(lower.min.y, 20, 0.01f);
    EXPECT_NEAR(upper.min.y, 20 + 2 * lower.size.y, 0.01f);
}

TEST_F(TextLayoutTest, TagsTakeNoSpaceAndBrokenBytesDoNoHarm) {
    const Rect box{{0, 0}, {1000, 100}};
    const TextLayout rich = TextLayout::Of("<color=#ff0000>a</color>b<", {.isRich = true}, box);
    // The glyphs are a, b and the lone "<", which opens no tag and is shown as it is.
    ASSERT_EQ(rich.glyphs.size(), 3U);
    EXPECT_EQ(rich.glyphs[0].color, Color({1, 0, 0, 1}));
    EXPECT_EQ(rich.glyphs[1].color, std::nullopt);
    // The opening tag takes 15 bytes, a takes one and the closing tag 8, so b is at byte 24 of the
    // source text, tags included.
    EXPECT_EQ(rich.glyphs[1].textIndex, 24);

    EXPECT_EQ(TextLayout::Of("<b>", {.isRich = true}, box).lineCount, 0);
    // Neither the stray byte nor the cut-off start of a longer character is dropped: each gets a
    // glyph.
    EXPECT_EQ(TextLayout::Of("a\xff\xe3", {}, box).glyphs.size(), 3U);
}

TEST_F(TextLayoutTest, AMissingFontIsReportedOnceAndAnotherStandsIn) {
    const TextStyle style{.font = {.families = {"No Such Lettering"}}};
    EXPECT_EQ(TextLayout::Of("ab", style, {{0, 0}, {500, 100}}).glyphs.size(), 2U);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"No Such Lettering\" is not installed")));
}

} // namespace

/*
 * Walks one game through title, play, failure and clear screens, once for each device, and checks
 * wording and layout on the way. A device sets the language and window size before launch and
 * carries the texts expected. After each change of screen the layout check runs over all text and
 * over the named elements. The banner of the clear screen is also measured glyph by glyph, since
 * its tight line spacing could make lines touch.
 */
#include "engine/render/text/Typeface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "game/Common/ThisStageManager.h"
#include "tests/game/GameFlowTest.h"

using namespace Engine;

namespace {

struct Device {
    std::string language;
    glm::ivec2 size;
    std::string skip;
    std::string failed;
    std::string completed;
    int completedSize;
    float completedSpacing;
};

class ScreensTest : public GameFlowTest, public testing::WithParamInterface<Device> {
protected:
    /// All text fits, and the named elements are on the screen, above the banner and apart.
    void ExpectTidy(std::vector<std::string_view> names) {
        constexpr float BannerHeight = 130;
        RunFor(1);
        for (const Ref<Text>& text : Find("Screens").GetComponentsBelow<Text>()) {
            EXPECT_TRUE(text->Layout().fits) << text->Owner().Path();
        }
        // These three are expected on each screen that is checked, so callers name only what is
        // special to theirs.
        names.insert(names.end(), {"LevelText", "StageIcons", "CoinCounter"});
        for (auto name = names.begin(); name != names.end(); ++name) {
            const Rect area = Find<RectTransform>(*name).ScreenRect();
            const Rect free{{0, BannerHeight * Canvas::ScaleFactor()},
                            Vec2(setup.size) - Vec2{0, BannerHeight * Canvas::ScaleFactor()}};
            EXPECT_TRUE(free.Contains(area.min) && free.Contains(area.Max())) << *name;
            // The inner loop stops before the current name, so each pair is compared once and
            // nothing with itself.
            for (auto other = names.begin(); other != name; ++other) {
                const Rect beside = Find<RectTransform>(*other).ScreenRect();
                // Two areas overlap when the larger minimum lies below the smaller maximum on both
                // axes; areas that merely touch pass.
                EXPECT_FALSE(
                    glm::all(glm::lessThan(glm::max(area.min, beside.min), glm::min(area.Max(), beside.Max()))))
                    << *name << " overlaps " << *other;
            }
        }
    }
};

/// How far the ink of each line of a text reaches down and up, outline included.
std::vector<std::pair<float, float>> InkOfLines(const Text& text) {
    const TextLayout& layout = text.Layout();
    // The outline shrinks with the text: a width of 5 at size 100 becomes 4 when the layout
    // settles on 80.
    const float outline = text.OutlineWidth() * layout.fontSize / static_cast<float>(text.FontSize());
    // The extremes are reversed so that the first glyph replaces both. A line without ink keeps
    // them and passes the comparison with its neighbours.
    std::vector<std::pair<float, float>> lines(
        layout.lineCount, {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()});
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphBitmap ink = glyph.face->Rasterize(glyph.glyph, layout.fontSize, outline);
        if (ink.size.y > 0) {
            auto& [bottom, top] = lines[glyph.line];
            bottom = std::min(bottom, glyph.origin.y + static_cast<float>(ink.bearing.y));
            top = std::max(top, glyph.origin.y + static_cast<float>(ink.bearing.y + ink.size.y));
        }
    }
    return lines;
}

TEST_P(ScreensTest, EveryScreenSpeaksTheLanguageAndFits) {
    setup.language = GetParam().language;
    setup.size = GetParam().size;
    LaunchPattern(1);
    JumpTo(12);
    ExpectTidy({"SettingsGear", "Hint", "OpenSkinViewer"});

    Start();
    // The skip button comes only after some play, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return CanTap("SkipButton"); }, 20));
    ExpectTidy({"RetryButton", "SkipButton"});
    EXPECT_EQ(TextOf("SkipButton"), GetParam().skip);

    Lose();
    ExpectTidy({"FailedBanner", "FailedRetryButton"});
    EXPECT_EQ(TextOf("FailedBanner"), GetParam().failed);

    TapOn("FailedRetryButton");
    RunFor(1);
    CurrentStage()->Rescued();
    RunFor(1);
    ExpectTidy({"ClearBanner", "SkinGauge", "PlusButton", "NextButton", "CrossPromotionAdButton"});
    EXPECT_EQ(TextOf("ClearBanner"), GetParam().completed);
    const Text& completed = *Find("ClearBanner").GetComponentBelow<Text>();
    EXPECT_EQ(completed.FontSize(), GetParam().completedSize);
    EXPECT_FLOAT_EQ(completed.LineSpacing(), GetParam().completedSpacing);
    const auto lines = InkOfLines(completed);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        // The y axis points up: the lowest ink of the upper line must stay above the highest ink
        // of the lower one.
        EXPECT_GT(lines[line - 1].first, lines[line].second) << "line " << line << " meets the one above";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ScreensTest,
    testing::Values(Device{"fr", {540, 960}, "SKIP", "LEVEL FAILED…", "LEVEL\nCOMPLETED!", 100, 0.82f},
                    Device{"ja", {432, 960}, "スキップ", "失敗…", "レベル\nコンプリート!", 80, 1},
                    Device{"zh", {720, 960}, "跳过", "失败…", "通关！", 100, 0.82f}),
    [](const auto& test) { return test.param.language; });

} // namespace

/*
 * Builds small UI elements from JSON on a fresh canvas, drives them with simulated frames and
 * touches, and compares the resulting rectangles, scales or callbacks. Most tests go through Show,
 * which puts a single element named "It" on screen and steps a frame so that layout has run before
 * anything is measured. Positions are in screen pixels, while sizes in the JSON are in canvas
 * units.
 */
#include "engine/ui/Canvas.h"
#include "sdk/UI/DisplayMetricsUtil.h"
#include "sdk/UI/Gauge.h"
#include "sdk/UI/Hypertext/RegexHypertext.h"
#include "sdk/UI/Layout/RectLayoutContainer.h"
#include "sdk/UI/Layout/SafeAreaBounds.h"
#include "sdk/UI/LongPressButton.h"
#include "sdk/UI/ScrollInertiaSnap.h"
#include "tests/support/SdkTest.h"

#include <fmt/core.h>

#include <set>

using namespace Engine;
using namespace Zandrix::UI;
using testing::ElementsAre;

namespace {

constexpr Vec2 Middle{270, 480};

class UIToolkitTest : public SdkTest {
protected:
    /// Replaces the canvas with one that holds just this element, called "It".
    RectTransform& Show(std::string_view element) {
        // The old canvas goes first, so that Find("It") cannot meet the previous element when a
        // test calls Show in a loop. A reference returned by an earlier call is therefore dead
        // after the next one.
        Destroy(canvas);
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"It": {}}}}})", element));
        Step();
        return Find<RectTransform>("It");
    }

    Ref<SceneObject> canvas;
};

TEST_F(UIToolkitTest, SafeAreaBoundsAlwaysStartsFromTheFirstAnchors) {
    host.screen.safeArea = {0, 96, 540, 768};
    RectTransform& rect = Show(R"({"template": "templates/ui/Stretch", "SafeAreaBounds": {}})");
    EXPECT_THAT(rect.ScreenRect(), Spans({0, 96}, {540, 864}));

    host.Resize(540, 960);
    // Applying the area again to anchors that were already inset would keep the margins of 96.
    // Starting from the first anchors gives back the full height of 960.
    Find<SafeAreaBounds>("It").ApplySafeArea();
    EXPECT_THAT(rect.ScreenRect(), Spans({0, 0}, {540, 960}));
}

TEST_F(UIToolkitTest, AGaugeGrowsFromTheEdgeThatItsPivotIsOn) {
    struct Case {
        std::string_view pivot;
        float ratio;
        Vec2 size;
    };
    // A pivot on a side edge scales the width, and one on the bottom edge scales the height: 0.25
    // of 200 is 50. At the corner [1, 1] the width wins, giving 0.5 of 400. The ratio 1.5 is held
    // to 1, and a centred pivot leaves the bar at its 100 by 100.
    for (const auto& [pivot, ratio, size] : {Case{"[0, 0.5]", 1.5f, {400, 100}}, Case{"[1, 1]", 0.5f, {200, 100}},
                                             Case{"[0.5, 0]", 0.25f, {100, 50}}, Case{"0.5", 0.1f, {100, 100}}}) {
        Show(fmt::format(R"({{"RectTransform": {{"sizeDelta": [400, 200]}}, "Gauge": {{"bar": "Bar"}},
                              "children": {{"Bar": {{"RectTransform": {{"pivot": {}}}}}}}}})",
                         pivot));
        Find<Gauge>("It").SetRatio(ratio);
        EXPECT_EQ(Find<RectTransform>("Bar").Size(), size) << pivot;
    }
}

TEST_F(UIToolkitTest, EveryMatchIsALinkOnEachLineThatItCovers) {
    // The leading "é" takes two bytes in UTF-8, so indices that counted characters would be off
    // from there on.
    RectTransform& rect =
        Show(R"({"RectTransform": {"sizeDelta": 800}, "RegexHypertext": {"text": "é #one or #two\nlines"}})");
    auto& text = Find<RegexHypertext>("It");
    std::vector<std::string> tapped;
    text.OnClick(R"(#\w+(\nlines)?)", [&](const std::string& match) { tapped.push_back(match); });

    // Four glyphs are tapped: the two "#", the "r" of "or", which lies outside any match, and the
    // "s" of "lines". The last two hits belong to one match that spans a line break, so its whole
    // text is reported from either line.
    for (const PlacedGlyph& glyph : text.Layout().glyphs) {
        if (std::string_view("#rs").find(text.MyText()[glyph.textIndex]) != std::string_view::npos) {
            Tap(rect.ToScreen().Apply(glyph.cell.Center()));
        }
    }
    EXPECT_THAT(tapped, ElementsAre("#one", "#two\nlines", "#two\nlines"));

    const auto ignore = [](const std::string&) {};
    EXPECT_THAT([&] { text.OnClick(99, 1, {}, ignore); }, testing::ThrowsMessage<std::out_of_range>("startIndex"));
    EXPECT_THAT([&] { text.OnClick(0, 99, {}, ignore); }, testing::ThrowsMessage<std::out_of_range>("length"));
    EXPECT_THROW(text.OnClick(0, 1, {}, nullptr), std::invalid_argument);
}

TEST_F(UIToolkitTest, ARecordedLayoutComesBackAndAnUnknownOneChangesNothing) {
    RectTransform& rect = Show(R"({"RectTransform": {"anchorMin": 0, "pivot": 1, "anchoredPosition": 30}, "scale": 2,
        "RectLayoutContainer": {"rects": ["."], "list": [{"name": "Small", "values": [{"sizeDelta": 20}]}]}})");
    auto& layouts = Find<RectLayoutContainer>("It");
    const Rect before = rect.ScreenRect();
    // The recorded layout goes after "Small", so its index is 1, and it can be applied below under
    // the name "Element 1".
    EXPECT_EQ(layouts.AddCurrentLayout(), 1);

    EXPECT_TRUE(layouts.ApplyLayout("Small"));
    EXPECT_FALSE(layouts.ApplyLayout("Huge"));
    EXPECT_FALSE(layouts.ApplyLayout(-1));
    // "Small" gives only a size, yet the element lands centred on Middle, so applying it does not
    // keep the earlier anchors, pivot and position. The two failed calls in between have not moved
    // it.
    EXPECT_THAT(rect.ScreenRect(), Spans(Middle - 5.f, Middle + 5.f));

    EXPECT_TRUE(layouts.ApplyLayout("Element 1"));
    EXPECT_THAT(rect.ScreenRect(), Spans(before.min, before.Max()));
}

TEST_F(UIToolkitTest, AScalerTakesTheSmallerRatioWithinItsMode) {
    // The element is 100 by 100. A preferred 50 by 25 gives ratios of 2 and 4, and the smaller is
    // used. A zero side leaves the scale at 1. ShrinkOnly caps the ratio at 1, and ExpandOnly
    // keeps it from falling below 1.
    for (const auto& [fields, scale] : {std::pair{R"("prefferedSize": [50, 25])", 2.f},
                                        {R"("prefferedSize": [50, 0])", 1.f},
                                        {R"("prefferedSize": 50, "scaleMode": "ShrinkOnly")", 1.f},
                                        {R"("prefferedSize": 200, "scaleMode": "ShrinkOnly")", 0.5f},
                                        {R"("prefferedSize": 200, "scaleMode": "ExpandOnly")", 1.f}}) {
        const RectTransform& rect = Show(fmt::format(R"({{"RectTransform": {{}}, "RectScaler": {{{}}}}})", fields));
        EXPECT_EQ(rect.Owner().LocalScale(), Vec3(scale, scale, 1)) << fields;
    }
}

TEST_F(UIToolkitTest, GridsSizeTheirCellsToTheirElement) {
    // Two cells share the width: (420 - 20) / 2 = 200. The first grid also stretches its single
    // row to the full 600, while the second keeps the cell's 2:1 shape and so gets 100.
    for (const auto& [grid, size] :
         {std::pair{"AutoExpandGridLayoutGroup", Vec2(200, 600)}, {"ResizedGridLayoutGroup", Vec2(200, 100)}}) {
        Show(fmt::format(
            R"({{"RectTransform": {{"sizeDelta": [420, 600]}}, "{}": {{"cellSize": [100, 50], "spacing": 20}},
                              "children": {{"A": {{"Panel": {{}}}}, "B": {{"Panel": {{}}}}}}}})",
            grid));
        EXPECT_EQ(Find<RectTransform>("B").Size(), size) << grid;
    }
}

TEST_F(UIToolkitTest, TheSpinnerShowsTwelvePositionsASecond) {
    const RectTransform& rect = Show(R"({"RectTransform": {}, "RotationPanel": {}})");
    std::set<long> angles;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Rounding absorbs float noise, and the modulo makes a full turn count as the starting
        // angle. Twelve distinct values in 60 frames mean that an angle is held for several
        // frames.
        angles.insert(std::lround(rect.Owner().LocalEulerAngles().z) % 360);
    }
    EXPECT_EQ(angles.size(), 12U);
}

TEST_F(UIToolkitTest, ALongPressFiresOnceAndOnlyAfterAWholeSecond) {
    Show(R"({"Panel": {}, "LongPressButton": {}})");
    int presses = 0;
    Find<LongPressButton>("It").onLongPress.Subscribe([&] { ++presses; });
    // The two short presses add up to 1.8 seconds, so they would fire if held time carried over a
    // release. The press of 3 seconds would fire more than once if the button repeated.
    for (const double seconds : {0.9, 0.9, 3.0}) {
        EXPECT_EQ(presses, 0);
        Press(Middle);
        RunFor(seconds);
        Release();
    }
    EXPECT_EQ(presses, 1);
}

TEST_F(UIToolkitTest, APagerReturnsFromASlowDragAndTurnsOnAFlick) {
    Show(R"({"template": "templates/ui/Stretch", "Panel": {},
        "ScrollInertiaSnap": {"content": "Pages", "vertical": false, "horizontalPages": 3},
        "children": {"Pages": {"RectTransform": {"anchorMin": 0, "anchorMax": [3, 1], "sizeDelta": 0}}}})");
    auto& pager = Find<ScrollInertiaSnap>("It");
    std::vector<int> reached;
    pager.OnFinishSnap.Subscribe([&](glm::ivec2 page) { reached.push_back(page.x); });

    // The same drag of 150 pixels, well under half a page, is made slowly and then quickly, so
    // speed alone decides whether the page turns.
    for (const int frames : {60, 6}) {
        Press(Middle);
        MoveTo(Middle - Vec2(150, 0), frames);
        Release();
        RunFor(1.5);
    }
    EXPECT_THAT(reached, ElementsAre(0, 1));
    // With three pages the position runs from 0 to 1 in two steps, so the second page sits at 0.5.
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
}

TEST_F(UIToolkitTest, DisplayMetricsAreReadOnce) {
    host.screen.dpi = 320;
    // 50 * 320 / 160 is 100, plus 0.5. The change to 160 dpi below has no effect: with the new
    // density the way back would give about 100 instead of 50.
    EXPECT_EQ(DisplayMetricsUtil::DpToPx(50), 100.5f);
    host.screen.dpi = 160;
    EXPECT_EQ(DisplayMetricsUtil::PxToDp(100.5f), 50);
}

} // namespace

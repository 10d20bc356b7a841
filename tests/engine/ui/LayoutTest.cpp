/*
 * Places interface elements from JSON and checks the pixels they span, measured from the bottom
 * left of the screen. Most tests build a canvas, step a frame so that resizing and layout groups
 * take effect, and compare OnScreen with spans worked out by hand. Anchors, offsets and sizes are
 * in canvas units while the results are in pixels, so the scale enters every expected number. An
 * element that gives no size is 100 units wide and high.
 */
#include "engine/ui/Canvas.h"
#include "tests/support/AppTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

// The screen is 540 x 960: half a pixel to a canvas unit.
class LayoutTest : public AppTest {
protected:
    void BuildCanvas(std::string_view children) {
        // The children's JSON goes in as an argument, so its braces need no doubling, unlike those
        // of the format string.
        Build(fmt::format(R"({{"Canvas": {{}}, "children": {}}})", children));
    }
    static Rect OnScreen(std::string_view name) { return Find<RectTransform>(name).ScreenRect(); }
};

TEST_F(LayoutTest, ElementsKeepToTheirAnchorsOnScreensOfEveryShape) {
    BuildCanvas(R"({
        "Corner": {"RectTransform": {"anchorMin": 1, "anchorMax": 1, "pivot": 1, "anchoredPosition": -20}},
        "Strip": {"RectTransform": {"anchorMin": 0, "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 200]},
                  "children": {"Half": {"RectTransform": {"anchorMin": [0.5, 0], "anchorMax": 1, "sizeDelta": 0}}}}})");
    // The corner lies 20 units, or 10 pixels, in from (540, 960) and is 50 pixels wide, so it
    // spans 480 to 530 and 900 to 950.
    EXPECT_THAT(OnScreen("Corner"), Spans({480, 900}, {530, 950}));
    EXPECT_THAT(OnScreen("Half"), Spans({270, 0}, {530, 100}));

    host.Resize(540, 1200);
    Step();
    // The width still limits the scale: 540 / 1080 = 0.5 is less than 1200 / 1920. The element
    // keeps its size and follows the top edge.
    EXPECT_THAT(OnScreen("Corner"), Spans({480, 1140}, {530, 1190}));

    host.Resize(1440, 1920);
    Step();
    // Now the height limits it: 1920 / 1920 = 1 is less than 1440 / 1080, so a unit is a whole
    // pixel.
    EXPECT_THAT(OnScreen("Corner"), Spans({1320, 1800}, {1420, 1900}));
    EXPECT_THAT(OnScreen("Half"), Spans({720, 0}, {1420, 200}));
}

TEST_F(LayoutTest, TheObjectsPositionAndTheAnchoredPositionFollowEachOther) {
    BuildCanvas(R"({"Coin": {"RectTransform": {"anchorMin": 0, "anchorMax": 0}}})");
    auto& coin = Find<RectTransform>("Coin");

    coin.SetAnchoredPosition({100, 200});
    // No step is needed in between: each setter shows at once in the other value.
    EXPECT_THAT(coin.Owner().Position(), IsNear({50, 100, 0}));

    coin.Owner().SetPosition({300, 400, 0});
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(600, 800));
    host.Resize(540, 1200);
    Step();
    EXPECT_THAT(coin.Owner().Position(), IsNear({300, 400, 0}));
}

TEST_F(LayoutTest, ANewParentKeepsTheElementInPlaceUntilItsOffsetsAreSet) {
    BuildCanvas(R"({
        "Box": {"RectTransform": {"anchoredPosition": [200, 0], "sizeDelta": 400}},
        "Pin": {"RectTransform": {"anchorMin": 0, "anchorMax": 0, "anchoredPosition": 100}}})");
    auto& pin = Find<RectTransform>("Pin");

    pin.Owner().SetParent(Find("Box"));
    Step();
    // The pin's centre is 100 units from the corner, at pixel 50, as it was before it moved under
    // the box.
    EXPECT_THAT(OnScreen("Pin"), Spans({25, 25}, {75, 75}));

    pin.SetAnchors({0, 0}, {1, 1});
    pin.SetOffsets({0, 0}, {0, 0});
    // With anchors at both corners and no offsets it fills the box, whose centre is at 270 + 100 =
    // 370 and whose side is 200 pixels.
    EXPECT_THAT(OnScreen("Pin"), Spans({270, 380}, {470, 580}));
}

TEST_F(LayoutTest, ARowSkipsInactiveChildrenAndCanTakeTheirSize) {
    BuildCanvas(R"({"Row": {"RowLayout": {"spacing": 20, "fitsWidth": true, "padding": {"left": 40}},
        "RectTransform": {},
        "children": {"A": {"RectTransform": {}}, "Off": {"RectTransform": {}, "active": false},
                     "B": {"RectTransform": {"sizeDelta": [200, 40], "pivot": 0}}}}})");
    Step();

    // Padding 40, A 100, spacing 20 and B 200 make 360 units, or 180 pixels around the centre at
    // 270. Counting the inactive child would add its width and another gap.
    EXPECT_THAT(OnScreen("Row"), Spans({180, 455}, {360, 505}));
    EXPECT_THAT(OnScreen("A"), Spans({200, 455}, {250, 505}));
    // B is centred in the row's height although its pivot is in its corner.
    EXPECT_THAT(OnScreen("B"), Spans({260, 470}, {360, 490}));
}

TEST_F(LayoutTest, AGridFillsFromItsStartCornerAlongItsStartAxis) {
    struct Case {
        std::string_view fields;
        Vec2 third; ///< The centre of the third cell, from that of the grid.
    };
    for (const auto& [fields, third] : {
             // Two cells and a gap take 220 of the 300 units and three would take 340, so C starts
             // a second row. Cell centres are 60 units from the middle either way.
             Case{R"("constraint": "Flexible")", {-60, -60}},
             Case{R"("startCorner": "LowerRight")", {60, 60}},
             Case{R"("startAxis": "Vertical")", {60, 60}},
             Case{R"("constraint": "FixedRowCount", "constraintCount": 1)", {120, 0}},
         }) {
        SceneObject& canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"Grid": {{
            "RectTransform": {{"sizeDelta": 300}}, "GridLayout": {{"spacing": 20, {}}},
            "children": {{"A": {{"Image": {{}}}}, "B": {{"Image": {{}}}}, "C": {{"Image": {{}}}}}}}}}}}})",
                                                fields));
        Step();
        EXPECT_EQ(Vec2(Find("C").LocalPosition()), third) << fields;
        // The next case reuses the names, so Find must not meet this canvas again.
        Destroy(canvas);
    }
}

TEST_F(LayoutTest, TheSafeAreaFollowsTheNotch) {
    BuildCanvas(R"({"Safe": {"SafeArea": {}}})");
    host.screen.safeArea = {0, 20, 540, 900};
    Step();
    EXPECT_THAT(OnScreen("Safe"), Spans({0, 20}, {540, 920}));
}

TEST_F(LayoutTest, AModelOnACamerasCanvasShowsWhereItsElementDoes) {
    Build(R"({"children": {
        "Eye": {"position": [40, 12, 0], "rotation": [90, 0, 0], "Camera": {"orthographic": true}},
        "Screen": {"Canvas": {"camera": "Eye"}, "children": {"Slot": {"RectTransform": {"anchoredPosition": [200, -400]}}}}}})");

    // The centre is at 270 + 100 = 370 and 480 - 200 = 280. The camera is moved and turned, so a
    // canvas that did not follow it would miss this.
    EXPECT_THAT(OnScreen("Slot"), Spans({345, 255}, {395, 305}));
    EXPECT_THAT(Find<Camera>("Eye").WorldToScreenPoint(Find("Slot").Position()), IsNear({370, 280, 10}, 0.01f));
}

} // namespace

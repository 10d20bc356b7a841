/*
 * Photographs interface scenes and compares single pixels or counts of them with plain colours.
 * Shoot steps a frame before it takes the picture, so that a freshly built scene is laid out
 * first. Positions are given in pixels from the centre of the screen, upwards positive, while the
 * scenes themselves are in canvas units of half a pixel. The white Image on a canvas gives a known
 * ground to compare with.
 */
#include "engine/ui/graphics/Text.h"
#include "host/headless/Photographer.h"
#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

class PaintTest : public AppTest {
protected:
    void Shoot() {
        Step();
        picture = Host::Photographer().Take();
    }

    /// The pixel that lies so far right of the screen's centre and above it.
    Pixel At(int right, int up) const { return picture.At(picture.Width() / 2 + right, picture.Height() / 2 - up); }

    // Counts exact matches, so the blended pixels along an edge are left out. The area is a corner
    // and a size, and its far edges are excluded.
    int Count(Pixel color, Rect area) const {
        int count = 0;
        for (int up = static_cast<int>(area.min.y); up < area.Max().y; ++up) {
            for (int right = static_cast<int>(area.min.x); right < area.Max().x; ++right) {
                count += At(right, up) == color ? 1 : 0;
            }
        }
        return count;
    }

    Picture picture;
};

TEST_F(PaintTest, ImagesAreSlicedFilledMaskedAndFaded) {
    Build(R"({"Canvas": {}, "Image": {}, "children": {
        "Sliced": {"RectTransform": {"anchoredPosition": [0, 600], "sizeDelta": [1000, 200]},
                   "Image": {"sprite": "sprites/ui/rounded.svg", "color": "#ff0000"}},
        "Clock": {"RectTransform": {"sizeDelta": 200},
                  "Image": {"color": "#ff0000", "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.25}},
        "Window": {"RectTransform": {"anchoredPosition": [0, -600]}, "Mask": {}, "CanvasGroup": {"alpha": 0.5},
                   "children": {"Wide": {"RectTransform": {"sizeDelta": 400}, "Image": {"color": "#0000ff"}}}}}})");
    Shoot();

    // The bar spans 250 pixels left of the centre and from 250 to 350 above it. This point is 3
    // pixels in from both edges, outside the rounded corner.
    EXPECT_EQ(At(-247, 347), White);
    // 30 pixels in, the corner must be over. A sprite stretched to the bar's width would still be
    // curving here.
    EXPECT_EQ(At(-220, 347), Red) << "the corner must not be stretched";
    // A quarter filled from the top runs clockwise, so just the upper right quarter is red.
    EXPECT_THAT((std::array{At(20, 20), At(20, -20), At(-20, 20)}), testing::ElementsAre(Red, White, White));
    // Blue at half alpha over white leaves red at about 128. The window reaches 25 pixels from its
    // centre, so the next point, at 30, is cut off although the child is wider.
    EXPECT_NEAR(At(20, -300).r, 128, 2);
    EXPECT_EQ(At(30, -300), White);
}

TEST_F(PaintTest, TextIsUprightAndOutlinedOnACanvasAndInTheWorld) {
    const std::string look =
        R"("text": "L", "fontSize": 400, "color": "#ff0000", "outlineWidth": 12, "outlineColor": "#0000ff")";
    for (const std::string& scene : {
             R"({"Canvas": {}, "Text": {)" + look + "}}",
             R"({"Camera": {"orthographic": true, "orthographicSize": 9.6, "background": "#ffffff"},
                 "children": {"Sign": {"position": [0, 0, 5], "TextMesh": {)" +
                 look + "}}}}",
         }) {
        SceneObject& top = Build(scene);
        Shoot();
        // An upright L has red in the upper left and lower right quarters and none in the upper
        // right. A mirrored or upside-down one fails.
        EXPECT_GT(Count(Red, {{-100, 0}, {100, 100}}), 800) << scene;
        EXPECT_GT(Count(Red, {{0, -100}, {100, 100}}), 800) << scene;
        EXPECT_EQ(Count(Red, {{0, 0}, {100, 100}}), 0) << scene;
        EXPECT_GT(Count(Blue, {{-100, -100}, {200, 200}}), 1500) << scene;
        // Otherwise this text would still be in the next picture.
        Destroy(top);
    }
}

TEST_F(PaintTest, AModelStandsBetweenItsCanvasAndWhatIsMarkedToLieOverIt) {
    Build(R"({"children": {
        "Eye": {"Camera": {"orthographic": true}},
        "Screen": {"Canvas": {"camera": "Eye"}, "Image": {}, "children": {
            "Lock": {"OverModels": {}, "RectTransform": {"sizeDelta": 40}, "Image": {"color": "#0000ff"}},
            "Model": {"scale": 200, "SpriteRenderer": {"sprite": "sprites/ui/circle.svg", "tint": "#ff0000"}}}}}})");
    Shoot();

    // Lock covers 10 pixels around the centre, so the model shows at 40. Model comes later among
    // the children, and Lock still lies over it.
    EXPECT_THAT((std::array{At(0, 0), At(40, 0), At(100, 0)}), testing::ElementsAre(Blue, Red, White));
}

} // namespace

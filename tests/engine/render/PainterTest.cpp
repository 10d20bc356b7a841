/*
 * Builds small scenes from JSON text, photographs them without a window and checks single pixels
 * against expected colours. A test adds tiles or posters to the camera that Prepare sets up, calls
 * Shoot to render into picture, and then reads it through At, which turns world x and z into a
 * pixel. At sees the last shot, so a change to the scene needs another Shoot before it is checked.
 * The whole suite runs once for each antialiasing mode.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "host/headless/Photographer.h"
#include "tests/support/AppTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

/// Red at the top left, green at the top right, blue at the bottom left and clear at the bottom right.
constexpr std::string_view Quarters = R"(<svg width="4" height="4" data-border="1 2 3 4">
    <rect width="2" height="2" fill="#f00"/><rect x="2" width="2" height="2" fill="#0f0"/>
    <rect y="2" width="2" height="2" fill="#00f"/></svg>)";

// Alpha is left out of the comparison. The 0.06 is a distance over all three channels, about 15
// steps of 255 if one channel alone is off.
MATCHER_P(Shows, color, fmt::format("shows about ({}, {}, {})", color.r, color.g, color.b)) {
    *result_listener << fmt::format("but is ({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.06f;
}

// Hands painting to a function that each test supplies. The function must be set before the next
// picture, because calling an empty std::function throws.
class Poster : public ScreenLayer {
public:
    float Depth() const override { return depth; }
    void Paint(DrawList& list) override { paint(list); }

    float depth = 0;
    std::function<void(DrawList&)> paint;
};

/// A plain rectangle, in pixels from the bottom left.
void AddRect(DrawList& list, Rect rect, Color color) {
    const Vec2 max = rect.Max();
    const DrawList::Vertex bottomLeft{rect.min, Vec2(0), color};
    const DrawList::Vertex topRight{max, Vec2(1), color};
    // Both triangles share the diagonal and run clockwise as seen with y upwards: bottom left, top
    // left, top right, then bottom left, top right, bottom right.
    list.AddTriangle(nullptr, bottomLeft, {Vec2(rect.min.x, max.y), Vec2(0, 1), color}, topRight);
    list.AddTriangle(nullptr, bottomLeft, topRight, {Vec2(max.x, rect.min.y), Vec2(1, 0), color});
}

/// The screen shows x from -3 to 3 and z from -5 to 5, at 20 pixels to the unit.
class PainterTest : public AppTest, public testing::WithParamInterface<Antialiasing> {
protected:
    void Prepare() override {
        host.Resize(120, 200);
        AddCamera(R"("background": "#000000", "cullingMask": ["Default"])");
    }

    void AddCamera(std::string_view fields) {
        // Doubled braces come out of fmt as single ones. The fields are inserted as they are, so
        // they must be valid JSON members without a trailing comma.
        Build(fmt::format(R"({{"position": [0, 12, 0], "rotation": [90, 0, 0],
                              "Camera": {{"orthographic": true, "orthographicSize": 5, {}}}}})",
                          fields));
    }

    /// Shows just its colour.
    MeshRenderer& AddTile(std::string_view color, std::string_view objectFields) {
        // The object's fields come first in the JSON although they are the second parameter, hence
        // the swapped arguments below.
        return *Build(fmt::format(R"({{{}, "MeshRenderer": {{"mesh": {{"plane": 2}},
                                      "material": {{"color": "{}", "glow": 1}}}}}})",
                                  objectFields, color))
                    .GetComponent<MeshRenderer>();
    }

    void AddPoster(float depth, std::function<void(DrawList&)> paint) {
        const Ref<Poster> poster = Build("{}").AddComponent<Poster>();
        poster->depth = depth;
        poster->paint = std::move(paint);
    }

    void Shoot() { picture = photographer.Take(); }
    Color At(float x, float z) const {
        // Picture rows count downwards, so z is subtracted: At(-1.5, 4.5) reads column 30, row 10.
        return picture.At(static_cast<int>(60 + 20 * x), static_cast<int>(100 - 20 * z)).ToColor();
    }

    // GoogleTest sets the parameter before it constructs the fixture, so an initializer may
    // already read it.
    Host::Photographer photographer{GetParam()};
    Picture picture;
};

INSTANTIATE_TEST_SUITE_P(Antialiasings, PainterTest,
                         testing::Values(Antialiasing::EdgeFilter, Antialiasing::Multisample));

TEST_P(PainterTest, ThePictureIsTheRightWayRoundAndNearerThingsHideOrTintFartherOnes) {
    // Half transparent and highest, this tile covers z from 2 to 4 and overlaps the red one
    // between 3 and 4. There white at one half over red gives (1, 0.5, 0.5).
    AddTile("#ffffff80", R"("position": [-2, 3, 3])");
    AddTile("#ff0000", R"("position": [-2, 1, 4])");
    // The scale of -1 reverses the winding of the triangles, which would turn the front into a
    // back if the renderer did not allow for it.
    AddTile("#00ff00", R"("position": [-1, 0, 4], "scale": [-1, 1, 1])");
    AddTile("#0000ff", R"("position": [2, 0, -4])");
    AddTile("#0000ff", R"("position": [2, 0, 0], "rotation": [180, 0, 0])");
    AddTile("#0000ff", R"("position": [-2, 0, -4])").SetEnabled(false);
    Shoot();

    EXPECT_THAT(At(-1.5f, 4.5f), Shows(Red));
    EXPECT_THAT(At(-0.5f, 4.5f), Shows(Green)) << "a mirrored object keeps its front";
    EXPECT_THAT(At(-1.5f, 3.5f), Shows(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(At(2, -4), Shows(Blue));
    EXPECT_THAT(At(2, 0), Shows(Color::Black())) << "a back is not drawn";
    EXPECT_THAT(At(-2, -4), Shows(Color::Black()));

    // Nothing in this test creates the folder "new", so SavePng has to.
    picture.SavePng(scratch.Path() / "new/shot.png");
    EXPECT_TRUE(std::ranges::equal(Picture::Load(scratch.Path() / "new/shot.png").Pixels(), picture.Pixels()));
}

TEST_P(PainterTest, ALitFaceShowsItsColourAndThrowsASoftShadowAwayFromTheLight) {
    Build(R"({"MeshRenderer": {"mesh": {"plane": 20, "color": "#c0c0c0"}, "castsShadows": false}})");
    Build(R"({"position": [0, 3, 0], "MeshRenderer": {"mesh": {"box": [1, 0.2, 1], "color": "#c0c0c0"}}})");
    const Color grey{0.75f, 0.75f, 0.75f};
    Shoot();
    EXPECT_THAT(At(0, 0), Shows(grey));
    EXPECT_THAT(At(-1, 1.5f), Shows(grey));
    EXPECT_LT(At(1, -1.5f).g, 0.62f) << "the default light is at the top left";

    // Pitched 60 degrees down towards positive z, this light moves the shadow of a box 3 units up
    // by 3 / tan 60° = 1.73 units, which is where the shaded sample is taken. The lit sample is
    // the spot that the default light left in shadow.
    Build(R"({"rotation": [60, 0, 0], "Light": {"shadowSoftness": 0.5}})");
    Shoot();
    const float lit = At(1, -1.5f).g;
    const float shaded = At(0, 1.73f).g;
    EXPECT_LT(shaded, lit - 0.12f);
    // The box ends at x = 0.5, so the middle of the soft edge falls there and should be halfway
    // between lit and shaded.
    EXPECT_NEAR(At(0.5f, 1.73f).g, (lit + shaded) / 2, 0.05f);
}

TEST_P(PainterTest, ASlantedEdgeIsSmoothed) {
    // The plane of 2 units doubled is 80 pixels a side, hence 320 of edge. Turned by 20 degrees it
    // reaches 2.56 units from the centre, still inside the 3 that are visible.
    AddTile("#ffffff", R"("rotation": [0, 20, 0], "scale": 2)");
    Shoot();
    const auto isGrey = [](Pixel pixel) { return pixel.g > 40 && pixel.g < 215; };
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isGrey), 160) << "of 320 pixels of edge";
}

TEST_P(PainterTest, CamerasAndScreenLayersAreLaidOverEachOtherByDepth) {
    // The posters are added in the order 3, 1, so that depth and not the order of creation must
    // decide.
    AddPoster(3, [](DrawList& list) { AddRect(list, {{60, 100}, {60, 100}}, Blue); });
    AddCamera(R"("depth": 2, "cullingMask": ["UI"])");
    AddPoster(1, [](DrawList& list) { AddRect(list, {{0, 50}, {120, 150}}, Green); });
    AddTile("#ffffff", R"("position": [0, 5, 0], "scale": 9)");
    // This tile lies 5 units below the white one and still shows, because the camera of depth 2
    // lays its view over the first camera's whatever the heights.
    AddTile("#ff0000", R"("layer": "UI")");
    Shoot();

    EXPECT_THAT(At(0, -4), Shows(Color::White()));
    EXPECT_THAT(At(-2, 2), Shows(Green));
    EXPECT_THAT(At(-0.5f, 0.5f), Shows(Red));
    EXPECT_THAT(At(0.5f, -0.5f), Shows(Red));
    EXPECT_THAT(At(0.5f, 0.5f), Shows(Blue));
}

TEST_P(PainterTest, ASpriteIsUprightAndSharpFarAboveItsOwnSize) {
    WriteAsset("sprites/quarters.svg", Quarters);
    const Ref<SpriteRenderer> renderer = Build(R"({"rotation": [90, 0, 0],
        "SpriteRenderer": {"sprite": "sprites/quarters.svg", "pixelsPerUnit": 1}})")
                                             .GetComponent<SpriteRenderer>();
    Shoot();
    // The sprite's 4 units fill 80 pixels, and these samples lie 3 pixels from the seams. A
    // picture merely enlarged from 4 x 4 would blur there.
    EXPECT_THAT(At(-0.15f, 0.15f), Shows(Red));
    EXPECT_THAT(At(0.15f, 0.15f), Shows(Green));
    EXPECT_THAT(At(-1, -1), Shows(Blue));
    EXPECT_THAT(At(1, -1), Shows(Color::Black()));
    EXPECT_EQ(renderer->MySprite()->Border(), (SpriteBorder{1, 2, 3, 4}));

    renderer->SetFlipX(true);
    renderer->SetTint(Color::White().WithAlpha(0.5f));
    Shoot();
    EXPECT_THAT(At(1, 1), Shows(Color{0.5f, 0, 0}));
}

TEST_P(PainterTest, ChangesToATextureOrToOneRenderersMaterialShowInTheNextPicture) {
    MeshRenderer& changed = AddTile("#ffffff", R"("position": [-2, 0, 0])");
    // Both tiles now share one material, so the texture set next must reach the first tile without
    // touching the second.
    AddTile("#000000", R"("position": [2, 0, 0])").SetMaterial(changed.MaterialAt());
    const auto texture = std::make_shared<Texture>(2, 2, Red);
    changed.SetMaterialTexture(texture);
    Shoot();
    EXPECT_THAT(At(-2, 0), Shows(Red));
    EXPECT_THAT(At(2, 0), Shows(Color::White()));

    // Texel (0, 0) is the top left one and covers x from -3 to -2 and z from 0 to 1 on the tile.
    texture->Edit().At(0, 0) = Pixel::From(Green);
    Shoot();
    EXPECT_THAT(At(-2.8f, 0.8f), Shows(Green));
    EXPECT_THAT(At(-2.8f, -0.8f), Shows(Red));
}

} // namespace

/*
 * Checks the meshes that are built from JSON descriptions. Volumes are compared with textbook
 * formulas, which catches gaps, flipped triangles and wrong sizes in one number. Further tests
 * cover how groups place, colour and sort their shapes, and how wrong data is reported.
 */
#include "engine/render/Mesh.h"

#include "tests/support/AppTest.h"

#include <numbers>

using namespace Engine;
using testing::HasSubstr;

namespace {

using MeshTest = AppTest;

constexpr float Pi = std::numbers::pi_v<float>;

Mesh Parse(std::string_view json) {
    // The name is what error messages give as the file.
    return Reader::Parse(json, "Thing.json").As<Mesh>();
}

/// Right only for a closed surface whose triangles all face outward, since it is measured from a point outside.
float VolumeOf(const Geometry& geometry) {
    // Each triangle forms a tetrahedron with this point, with a signed volume of a sixth of the
    // triple product. Triangles facing the point and those facing away get opposite signs, so the
    // space between point and shape cancels out.
    const Vec3 apex(3, 4, 5);
    double volume = 0;
    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        const auto corner = [&](int offset) {
            return geometry.vertices[geometry.indices[first + offset]].position - apex;
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

TEST_F(MeshTest, EveryShapeIsClosedFacesOutwardAndHasItsVolume) {
    // The rounding of 5 is cut down to half the box, which makes a sphere of radius 1. The half
    // torus and the tube have round ends of radius 0.5 that add a sphere of Pi / 6. The tube's
    // corner replaces 1 + 1 of its 8 by a quarter circle of Pi / 2. The plate of 12 loses two
    // holes, Pi / 4 each if round and 1 for the square, so 11 - Pi / 2 would need both round ones.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 5})", 4 * Pi / 3},
        {R"({"sphere": [1, 2, 0.5]})", 4 * Pi / 3},
        {R"({"capsule": 1, "from": [0, 1, 0], "to": [0, -1, 0]})", 4 * Pi / 3 + 2 * Pi},
        {R"({"cylinder": 1, "height": 2, "round": 0.05})", 2 * Pi},
        {R"({"cone": 1, "to": [3, 0, 0]})", Pi},
        {R"({"lathe": [[0, 1], [1, 1], [1, 0], [0, 0]]})", Pi},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1]], "closed": true})", 3 * Pi},
        {R"({"torus": [2, 0.5]})", Pi * Pi},
        {R"({"torus": [2, 0.5], "arc": [180, 0]})", Pi * Pi / 2 + Pi / 6},
        {R"({"tube": 0.5, "path": [[0, 0, 0], [0, 4, 0], [0, 4, 4]], "corner": 1})", Pi / 4 * (6 + Pi / 2) + Pi / 6},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 1, "round": 0.05})", 3},
        {R"({"extrude": [[-3, -1], [3, -1], [3, 1], [-3, 1]], "height": 1, "hole": 0.5,
             "holes": [[2, 0, 0.5], [[-2.5, -0.5], [-1.5, -0.5], [-1.5, 0.5], [-2.5, 0.5]]]})",
         11 - Pi / 2},
        {R"({"gear": 1, "teeth": 20, "height": 1, "hole": 0.5})", 0.74f * Pi},
        {R"({"star": [2, 1], "points": 4, "height": 1})", 4 * std::sqrt(2.f)},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": "x", "repeat": {"count": 3, "at": [0, 0, 2]}})", 6},
    };
    for (const auto& [json, volume] : cases) {
        // The 2 percent allow for flat triangles on curved surfaces and for rounded edges.
        EXPECT_NEAR(VolumeOf(Parse(json).Parts().at(0).geometry), volume, 0.02f * volume) << json;
    }
}

TEST_F(MeshTest, GroupsPlaceColourAndSortTheirShapesAndAnOuterPaletteRecoloursAnIncludedMesh) {
    WriteAsset("meshes/Eye",
               R"({"palette": {"iris": "#00ff00"}, "box": 1, "at": [0, 0, 1], "color": "iris", "slot": 1})");
    const Mesh mesh = Parse(R"({
        "materials": [null, {"gloss": 1}], "color": "#ff0000", "at": [10, 0, 0],
        "shapes": [{"box": 1}, {"mesh": "meshes/Eye", "turn": [0, 90, 0], "scale": 2, "palette": {"iris": "#0000ff"}}]
    })");

    // One part for each material slot in use: the plain box goes to 0 and the eye, by its own
    // file, to 1.
    ASSERT_EQ(mesh.Parts().size(), 2U);
    EXPECT_EQ(mesh.Parts()[0].geometry.vertices[0].color, (Color{1, 0, 0, 1}));
    const Mesh::Part& eye = mesh.Parts()[1];
    // The including mesh has the last word on the palette, so blue replaces the green of the file.
    EXPECT_EQ(eye.geometry.vertices[0].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(eye.material->gloss, 1);
    // Scale comes first, then turn, then the group's place: (0, 0, 1) becomes (0, 0, 2), then (2,
    // 0, 0), then (12, 0, 0).
    EXPECT_THAT(eye.geometry.Bounds().Center(), IsNear({12, 0, 0}));
    // The box starts at 9.5 and the doubled eye ends at 13, which makes 3.5.
    EXPECT_THAT(mesh.Bounds().Size(), IsNear({3.5f, 2, 2}));
}

TEST_F(MeshTest, WrongDataIsRefusedByFileAndPlace) {
    // A mesh that includes itself must end in an error instead of endless recursion.
    WriteAsset("meshes/Loop", R"({"mesh": "meshes/Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"sphere": 1, "colour": "#ffffff"}]})", "colour"},
        {R"({"shapes": [{"sphere": 1, "height": 2}]})", "height"},
        {R"({"shapes": [{"at": [1, 2, 3]}]})", "names no shape"},
        {R"({"cylinder": 1})", "height"},
        {R"({"box": [1, 0, 1]})", "more than 0"},
        {R"({"sphere": 1, "color": "fur"})", "fur"},
        {R"({"tube": 1, "path": [[1, 1], [1, 1]]})", "different points"},
        {R"({"gear": 1, "teeth": 0, "height": 1})", "teeth"},
        {R"({"mesh": "meshes/Loop"})", "includes itself"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_THAT([json = json] { Parse(json); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr(".json"), HasSubstr(complaint))))
            << json;
    }
    // Index 2 points past the two vertices.
    EXPECT_THROW(Mesh(Geometry{.vertices = {{}, {}}, .indices = {0, 1, 2}}), std::invalid_argument);
}

} // namespace

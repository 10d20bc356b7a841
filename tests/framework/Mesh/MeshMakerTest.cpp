/*
 * Builds a ribbon and a fan from a few points and compares their triangles with lists worked out
 * by hand. The order of indices decides which side is visible, so it is checked exactly.
 */
#include "framework/Mesh/MeshMaker.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Mesh/CircleMeshMaker.h"
#include "tests/support/FrameworkTest.h"

namespace {

using Engine::Vec3;
using testing::ElementsAre;

using MeshMakerTest = FrameworkTest;

TEST_F(MeshMakerTest, ARibbonFacesUpAndItsTextureRunsAlongIt) {
    const Engine::SceneObject& road = Build(R"({ "MeshRenderer": {}, "MeshCollider": {}, "MeshMaker": {} })");
    std::vector<MeshInfo> path;
    for (const float z : {0.f, 6.f, 18.f}) {
        path.push_back({.Pos = {0, 0, z}, .Right = {1, 0, z}, .Left = {-1, 0, z}});
    }
    EXPECT_EQ(road.GetComponent<Velmora::MeshMaker>()->MakeMesh(path, true, 0.25f).Pos.z, 18);

    const Engine::Geometry& ribbon = road.GetComponent<Engine::MeshRenderer>()->MyMesh()->Parts().front().geometry;
    // Each path point adds two vertices, so the first stretch uses 0 to 3, cut into 0, 1, 2 and 1,
    // 3, 2. The next one starts at 2 and shares that edge.
    EXPECT_THAT(ribbon.indices, ElementsAre(0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4));
    EXPECT_THAT(ribbon.vertices[2].normal, IsNear({0, 1, 0}));
    EXPECT_EQ(ribbon.vertices.back().uv, Engine::Vec2(0.25f, 1.5f));
    EXPECT_EQ(road.GetComponent<Engine::MeshCollider>()->Points().size(), 6U);
}

TEST_F(MeshMakerTest, AFanClosesOnItsFirstRimPoint) {
    const auto fan = Velmora::CircleMeshMaker::MakeMesh(Vec3(0), {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}});
    // Vertex 0 is the centre and 1 to 3 are the rim; the last triangle joins 3 back to 1.
    EXPECT_THAT(fan.tris, ElementsAre(0, 2, 1, 0, 3, 2, 0, 1, 3));
}

} // namespace

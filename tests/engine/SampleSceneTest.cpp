/*
 * Loads the Sample scene, checks that two seconds carry the doll two units along Z, then taps the
 * Cheer button and expects the Stars system to hold particles.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

using SampleSceneTest = AppTest;

TEST_F(SampleSceneTest, ClipsParticlesAndButtonsRunWithNothingToDrawOn) {
    Scene::Instance().Load("scenes/Sample");
    const Vec3 inThePool = Find("Doll").Position();
    RunFor(2);
    EXPECT_THAT(Find("Doll").Position(), IsNear(inThePool + 2.f * Axis::Z));
    TapOn("Cheer");
    EXPECT_GT(Find<ParticleSystem>("Stars").ParticleCount(), 0);
}

} // namespace

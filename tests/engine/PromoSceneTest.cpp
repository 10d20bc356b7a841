/*
 * Loads the Promo scene, runs it for two seconds and checks that the doll has moved two units
 * along Z.
 */
#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

using PromoSceneTest = AppTest;

TEST_F(PromoSceneTest, ClipsAndParticlesRunWithNothingToDrawOn) {
    Scene::Instance().Load("scenes/Promo");
    // Taken before the run, since the check is on the way travelled and not on a fixed place.
    const Vec3 inThePool = Find("Doll").Position();
    RunFor(2);
    EXPECT_THAT(Find("Doll").Position(), IsNear(inThePool + 2.f * Axis::Z));
}

} // namespace

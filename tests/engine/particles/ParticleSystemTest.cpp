/*
 * Checks particle systems by count, position and hits after a set time. System and Target build an
 * object from JSON, the first with a particle system made from the given settings, the second with
 * a HitCounter. The expected numbers follow from rate, duration, life and speed.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/math/Random.h"
#include "tests/support/AppTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

class HitCounter : public Component {
public:
    void OnParticleHit(SceneObject& /*source*/) override { ++hits; }

    int hits = 0;
};

class ParticleSystemTest : public AppTest {
protected:
    ParticleSystem& System(std::string_view settings) {
        return *Build(fmt::format(R"({{ "ParticleSystem": {{ {} }} }})", settings)).GetComponent<ParticleSystem>();
    }

    HitCounter& Target(std::string_view json) { return *Build(json).AddComponent<HitCounter>(); }
};

TEST_F(ParticleSystemTest, AnEffectPlaysUntilTheLastParticleOfItsLastSystemIsGone) {
    ParticleSystem& effect = *Build(R"({
        "ParticleSystem": { "burst": 5, "rate": 20, "duration": 0.51, "life": 1 },
        "children": { "Smoke": { "ParticleSystem": { "burst": 3, "delay": 1, "life": 1 } } }
    })")
                                  .GetComponent<ParticleSystem>();
    const auto& smoke = Find<ParticleSystem>("Smoke");
    effect.Play();
    RunFor(0.9);
    // The burst gives 5 and the rate 0.51 * 20 = 10.2, so 10 more. The duration is a little over
    // half a second so that the tenth falls clearly inside it.
    EXPECT_EQ(effect.ParticleCount(), 15);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    RunFor(0.9);
    EXPECT_EQ(effect.ParticleCount(), 0);
    // At 1.8 s the last particle of the parent, born at 0.5 s, is gone. The smoke was born at 1 s
    // and lasts until 2 s, which keeps the whole effect playing.
    EXPECT_EQ(smoke.ParticleCount(), 3);
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilItIsStoppedAndCleared) {
    ParticleSystem& bubbles = System(R"("loop": true, "autoPlay": true, "rate": 9, "life": 10)");
    RunFor(2);
    bubbles.SetRate(3);
    RunFor(2.1);
    // 2 s at 9 give 18 and 2.1 s at 3 give 6 more. None has died, as each lives for 10 s.
    EXPECT_EQ(bubbles.ParticleCount(), 24);
    bubbles.Stop();
    RunFor(1);
    EXPECT_EQ(bubbles.ParticleCount(), 24);
    bubbles.Clear();
    EXPECT_FALSE(bubbles.IsPlaying());
}

TEST_F(ParticleSystemTest, EmittedParticlesLeaveAlongTheObjectsAxisWithTheStartValues) {
    ParticleSystem& jet = System(R"("speed": 2, "spread": 30, "life": 5, "maxParticles": 50)");
    const Color red{1, 0, 0, 1};
    jet.Owner().SetPose({5, 0, 0}, LookRotation(Axis::X));
    jet.SetStartSize({1, 2});
    jet.SetStartColor(red);
    jet.Emit(80);
    EXPECT_FALSE(jet.IsPlaying());
    // The particles are already out, so moving the object must not take them along: their way is
    // still measured from (5, 0, 0).
    jet.Owner().SetPosition({});
    RunFor(1);

    ASSERT_EQ(jet.ParticleCount(), 50);
    for (const Particle& particle : jet.Particles()) {
        const Vec3 way = particle.position - Vec3{5, 0, 0};
        EXPECT_NEAR(glm::length(way), 2, 0.01);
        // 0.866 is the cosine of 30 degrees, so the spread is the widest angle to the axis, not
        // the whole opening.
        EXPECT_GE(Normalized(way).x, 0.866f);
        EXPECT_NEAR(particle.size, 1.5, 0.5);
        EXPECT_EQ(particle.color, red);
    }
}

TEST_F(ParticleSystemTest, ParticlesLeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator, which stays at this point. Both must then draw the same next
    // number, although spread and life are random.
    Random untouched = Random::Shared();
    System(R"("spread": 180, "life": [1, 2])").Emit(20);
    Step(5);
    EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, ASprayTellsWhatItHitsOnceAndEndsAtTheFirstSolid) {
    const HitCounter& trigger = Target(R"({ "position": [0, 0, 2], "BoxCollider": { "isTrigger": true } })");
    const HitCounter& wall = Target(R"({ "position": [0, 0, 4], "BoxCollider": {} })");
    const HitCounter& behind = Target(R"({ "position": [0, 0, 6], "BoxCollider": {} })");
    ParticleSystem& spray = System(R"("speed": 10, "life": 5, "hits": "all")");
    ParticleSystem& sparks = System(R"("speed": 10, "life": 5)");
    spray.Emit(3);
    sparks.Emit(3);
    RunFor(1);
    // Three particles pass through the trigger, but it is told only once.
    EXPECT_EQ(trigger.hits, 1);
    EXPECT_EQ(wall.hits, 1);
    EXPECT_EQ(behind.hits, 0);
    EXPECT_EQ(spray.ParticleCount(), 0);
    // Without "hits" the sparks fly through the wall and are not counted either.
    EXPECT_EQ(sparks.ParticleCount(), 3);
}

} // namespace

/*
 * Plays sounds through the shipped SoundManager template and looks at the sources behind them,
 * then counts vibration pulses in the host's journal. Play answers with the id of the source it
 * used, and Source turns that id back into the engine's audio source. The clip is long enough to
 * keep playing through the few frames of the pool test, so a source becomes idle there only when
 * it is stopped.
 */
#include "engine/audio/AudioSource.h"
#include "framework/Common/Config.h"
#include "framework/Common/SoundManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;

class SoundTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        LoadScene(R"({ "Sounds": { "template": "templates/managers/SoundManager" } })");
    }

    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static Engine::AudioSource& Source(int id) { return Sounds().GetAudio(id)->MyAudio(); }

    /// About a second long.
    static int PlayChest(int musicalScale = 0, Engine::Ref<Engine::SceneObject> target = {}) {
        const auto clip = Engine::Resources::Instance().Load<Engine::AudioClip>("sounds/chest.wav");
        return Sounds().Play(SoundType::SE, clip, target, SoundManager::Space::ThreeD, musicalScale, 1);
    }
};

TEST_F(SoundTest, EveryNamedSoundIsShippedAndPlaysOnlyWhileSoundIsOn) {
    Config::Instance().SetCanPlaySound(false);
    // With sound off, no source is even created for the effect.
    EXPECT_EQ(PlayChest(), SoundManager::NoId);
    EXPECT_FALSE(Sounds().HasAudio(SoundType::SE));

    Config::Instance().SetCanPlaySound(true);
    for (int type = 0; type < 4; ++type) {
        Sounds().Play(SoundType::SE, static_cast<SoundManager::AudioType>(type), 0, 1);
        // The pool starts empty, so the first four sounds get the ids 0 to 3, the same as their
        // types.
        EXPECT_TRUE(Source(type).IsPlaying());
    }
}

TEST_F(SoundTest, ThePoolGrowsToSevenThenTakesAnIdleSourceThenTheNewestSound) {
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(PlayChest(), id);
        Step();
    }
    // All seven are busy, so the newest sound gives up its source and the older ones play on.
    EXPECT_EQ(PlayChest(), 6);
    // With an id only that source stops; without one, as further down, all that play the clip do.
    Sounds().Stop(SoundType::SE, "chest", 3);
    EXPECT_EQ(PlayChest(), 3);
    Sounds().Stop(SoundType::SE, "coin");
    EXPECT_TRUE(Source(0).IsPlaying());
    Sounds().Stop(SoundType::SE, "chest");
    // Everything is idle now, and the search begins at the lowest id.
    EXPECT_EQ(PlayChest(), 0);
    EXPECT_TRUE(Sounds().GetAudio(SoundType::BGM).MyAudio().Loops());
}

TEST_F(SoundTest, ThePitchClimbsAMajorScaleAndStopsAtItsTop) {
    // Step 4 of the scale 0, 2, 4, 5, 7, 9, 11 is seven semitones. Steps past the end stay at
    // eleven, and negative ones at the base pitch.
    EXPECT_FLOAT_EQ(Source(PlayChest(4)).Pitch(), std::pow(2.f, 7.f / 12));
    EXPECT_FLOAT_EQ(Source(PlayChest(9)).Pitch(), std::pow(2.f, 11.f / 12));
    EXPECT_FLOAT_EQ(Source(PlayChest(-1)).Pitch(), 1);
}

TEST_F(SoundTest, ASoundFollowsItsTargetAndOutlivesIt) {
    Engine::SceneObject& bear = Build(R"({ "position": [1, 0, 0] })");
    // The source belongs to the pool and not to the bear, so this reference remains valid once the
    // bear is gone.
    const Engine::SceneObject& source = Source(PlayChest(0, bear)).Owner();
    EXPECT_THAT(source.Position(), IsNear({1, 0, 0}));
    bear.SetPosition({3, 0, 0});
    RunFor(0.8);
    Engine::Destroy(bear);
    Step();
    EXPECT_THAT(source.Position(), IsNear({3, 0, 0}, 0.01f));
}

TEST_F(SoundTest, RepeatedPulsesComeAnIntervalApart) {
    const auto pulses = [this] { return JournalEntries("vibration", "vibrate").size(); };
    VelmoraVibration::Instance().Vibrate(VelmoraVibration::Type::MEDIUM, 0.5f, 3);
    // Pulses are due at 0, 0.5 and 1 seconds, so one has come by 0.4 and two by 0.6.
    RunFor(0.4);
    EXPECT_EQ(pulses(), 1U);
    RunFor(0.2);
    EXPECT_EQ(pulses(), 2U);
    RunFor(3);
    EXPECT_EQ(pulses(), 3U);
}

} // namespace

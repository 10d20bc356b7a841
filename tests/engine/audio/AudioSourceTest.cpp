/*
 * Checks sound playback with and without an output device, and the loading of WAV files. Without
 * an output, playback positions must still advance with time. With one, the recording output shows
 * which voices are alive and how loud each side is, so panning, distance and stopping can be read
 * from its map.
 */
#include "engine/audio/AudioSource.h"

#include "tests/support/AppTest.h"

using namespace Engine;
using namespace std::string_literals;

namespace {

/// Keeps the gains of the voices that have not been stopped.
class RecordingOutput : public Platform::AudioOutput {
public:
    Voice Start(std::shared_ptr<const Platform::Sound> /*sound*/, float /*pitch*/, bool /*loops*/,
                Gains gains) override {
        // Voices are numbered from 1 and numbers are not reused, so a stopped voice is never
        // mistaken for a newer one.
        voices[static_cast<Voice>(++started)] = gains;
        return static_cast<Voice>(started);
    }
    // Using at() makes a change to a voice that was stopped or never started throw instead of
    // adding it anew.
    void SetGains(Voice voice, Gains gains) override { voices.at(voice) = gains; }
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Gains> voices;
    int started = 0;
};

class AudioSourceTest : public AppTest {
protected:
    AudioSource& Source() { return *Scene::Instance().Create("Source").AddComponent<AudioSource>(); }

    // One hundred samples at 100 a second, so it lasts exactly one second at normal pitch.
    const Asset<AudioClip> second =
        std::make_shared<AudioClip>("second", Platform::Sound{std::vector<float>(100), 100});
};

// At pitch 2 the shot covers 0.8 seconds of sound in 0.4 and is over after half a second. The
// music loops, so after 1.4 seconds it stands at 0.4 again.
TEST_F(AudioSourceTest, WithNoOutputSoundsRunTheirTimeInSilence) {
    AudioSource& shot = Source();
    shot.SetPitch(2);
    shot.PlayOneShot(second);
    AudioSource& music = Source();
    music.SetClip(second);
    music.SetLoops(true);
    music.Play();

    RunFor(0.4);
    EXPECT_NEAR(shot.PlaybackPosition(), 0.8, 0.01);
    RunFor(1);
    EXPECT_FALSE(shot.IsPlaying());
    EXPECT_NEAR(music.PlaybackPosition(), 0.4, 0.01);
}

TEST_F(AudioSourceTest, ASoundInSpaceComesFromItsSideFadesWithDistanceAndEndsWithItsObject) {
    const auto output = std::make_shared<RecordingOutput>();
    app->Provide<Platform::AudioOutput>(output);
    Build(R"({ "tag": "MainCamera", "Camera": {} })");
    SceneObject& object = Build(R"({
        "position": [5, 0, 0], "AudioSource": { "spatialBlend": 1, "maxDistance": 20, "rolloff": "Custom" }
    })");
    object.GetComponent<AudioSource>()->PlayOneShot(second, 0.8f);
    ASSERT_EQ(output->voices.size(), 1U);
    // A reference into the map follows later gain changes, since map elements stay in place. It
    // dangles once the voice is erased, so it must not be used after the object is destroyed.
    const auto& gains = output->voices.begin()->second;
    EXPECT_FLOAT_EQ(gains.left, 0);
    // The volume falls evenly to nothing at 20 units: 5 away leaves 0.75, times 0.8 gives 0.6, all
    // on the right. At 10 straight ahead it is 0.5 times 0.8, so 0.4 on both sides.
    EXPECT_FLOAT_EQ(gains.right, 0.6f);

    object.SetPosition({0, 0, 10});
    Step();
    EXPECT_FLOAT_EQ(gains.left, 0.4f);
    EXPECT_FLOAT_EQ(gains.right, 0.4f);

    Destroy(object);
    EXPECT_TRUE(output->voices.empty());
}

// The s suffix keeps the zero bytes in the file's text; a plain character pointer would end at the
// first of them.
TEST_F(AudioSourceTest, AWavFileLoadsAndAnyOtherIsRefusedByName) {
    // One channel of 16 bits at 8,000 a second, holding a half and minus one.
    WriteAsset("sounds/blip.wav", "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"
                                  "data\4\0\0\0\0\x40\0\x80"s);
    WriteAsset("sounds/noise.wav", "not a sound");
    const auto clip = Resources::Instance().Load<AudioClip>("sounds/blip.wav");
    EXPECT_EQ(clip->Sound().sampleRate, 8000);
    EXPECT_THAT(clip->Sound().samples, testing::ElementsAre(0.5f, -1.f));
    EXPECT_THAT([] { Resources::Instance().Load<AudioClip>("sounds/noise.wav"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("noise.wav")));
}

} // namespace

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/System.h"
#include "engine/core/data/Resources.h"
#include "engine/core/scene/Component.h"

#include <vector>

namespace Engine {

/// How a sound in space fades with its distance from the main camera.
enum class Rolloff {
    Inverse = 0, ///< Half as loud at twice the distance, and no quieter past the maximum distance.
    Custom = 1,  ///< Evenly, to silence at the maximum distance.
};

/// Plays sounds, flat or from its object's place. They run in real time whether or not there is anything to hear
/// them on, and end when the source is disabled.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Stops the source and plays its clip from the start, looped if it loops.
    void Play();
    /// Plays `shot` once, over whatever else the source is playing.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1);
    void Stop();

    /// One-shots count.
    bool IsPlaying() const { return !voices.empty(); }
    /// Seconds into the clip that was started last; 0 when silent.
    float PlaybackPosition() const { return voices.empty() ? 0 : voices.back().position; }

    const Asset<AudioClip>& Clip() const { return clip; }
    void SetClip(Asset<AudioClip> value) { clip = std::move(value); }
    /// A factor of the speed, for the sounds started from now on.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loops() const { return loops; }
    void SetLoops(bool value) { loops = value; }

    /// 0 is flat, 1 wholly from the object's place.
    void SetSpatialBlend(float value) { spatialBlend = value; }
    /// Degrees: at 0 a sound comes from its side, at 180 from all round, at 360 from the opposite side.
    void SetSpread(float value) { spread = value; }
    void SetMaxDistance(float value) { maxDistance = value; }
    void SetRolloff(Rolloff value) { rolloff = value; }
    /// How strongly movement towards the camera raises the pitch of a sound in space, as it starts; 1 is as in air.
    void SetDopplerLevel(float value) { dopplerLevel = value; }

    void OnJoinWorld() override;
    void OnLeaveWorld() override;

private:
    template <class, Phase>
    friend class Ticker;

    struct Voice {
        Platform::AudioOutput::Voice id = Platform::AudioOutput::Voice::None;
        float length = 0;   ///< Seconds.
        float position = 0; ///< Seconds.
        float pitch = 1;
        float volumeScale = 1;
        bool loops = false;
    };

    void Start(const Asset<AudioClip>& sound, float volumeScale, bool isLooped);
    void Tick();
    Platform::AudioOutput::Gains GainsOf(const Voice& voice) const;
    float DopplerShift() const;

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loops = false;
    float spatialBlend = 0;
    float spread = 0;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
    float dopplerLevel = 1;

    std::vector<Voice> voices;
    Vec3 lastPosition{0};
    Vec3 velocity{0};
};

} // namespace Engine

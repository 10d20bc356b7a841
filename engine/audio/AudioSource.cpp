/*
 * Keeps its own record of the sounds under way and mirrors it to the audio output if the app has
 * one. Starting a sound fixes its pitch, including the Doppler shift; `Tick` then measures the
 * object's velocity, moves the voices on in real time, refreshes their gains and forgets those
 * that have ended. Because the record does not depend on the output, sounds take their usual time
 * without one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/App.h"
#include "engine/core/Ticker.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Engine {

namespace {

using AudioSources = Ticker<AudioSource, Phase::Present>;
using Output = Platform::AudioOutput;

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 4;
constexpr float SpeedOfSound = 343;
/// Within this distance a sound with the inverse roll-off is at full volume.
constexpr float NearDistance = 1;

Output* FindOutput() {
    return App::Current().FindService<Output>();
}

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loops)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("spread", &AudioSource::spread)
        .Add("maxDistance", &AudioSource::maxDistance)
        .Add("rolloff", &AudioSource::rolloff)
        .Add("dopplerLevel", &AudioSource::dopplerLevel)
        .Action("Play", &AudioSource::Play);
}

void AudioSource::Play() {
    Stop();
    Start(clip, 1, loops);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale) {
    Start(shot, volumeScale, false);
}

void AudioSource::Stop() {
    if (Output* output = FindOutput()) {
        for (const Voice& voice : voices) {
            output->Stop(voice.id);
        }
    }
    voices.clear();
}

void AudioSource::OnJoinWorld() {
    lastPosition = Owner().Position();
    AppLocal<AudioSources>().Add(*this);
}

void AudioSource::OnLeaveWorld() {
    Stop();
    AppLocal<AudioSources>().Remove(*this);
}

void AudioSource::Start(const Asset<AudioClip>& sound, float volumeScale, bool isLooped) {
    // A missing clip or a disabled source starts nothing; `Play` has by then already silenced what
    // was running.
    if (!sound || !IsActiveAndEnabled()) {
        return;
    }
    Voice voice{.length = sound->Length(),
                .pitch = std::clamp(pitch * DopplerShift(), LowestPitch, HighestPitch),
                .volumeScale = volumeScale,
                .loops = isLooped};
    if (Output* output = FindOutput()) {
        voice.id = output->Start({sound, &sound->Sound()}, voice.pitch, isLooped, GainsOf(voice));
    }
    voices.push_back(voice);
}

void AudioSource::Tick() {
    const float seconds = Time::RealDelta();
    const Vec3 moved = Owner().Position() - std::exchange(lastPosition, Owner().Position());
    // No time may have passed, and then the division would fail.
    velocity = seconds > 0 ? moved / seconds : Vec3{0};

    Output* output = FindOutput();
    for (Voice& voice : voices) {
        // Pitch is also speed: a clip of 2 seconds at pitch 2 is over after 1 second.
        voice.position += seconds * voice.pitch;
        if (voice.loops) {
            // Wrapping keeps a loop's position below its length, so the removal below never takes
            // it.
            voice.position = std::fmod(voice.position, voice.length);
        }
        if (output) {
            output->SetGains(voice.id, GainsOf(voice));
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.length; });
}

Output::Gains AudioSource::GainsOf(const Voice& voice) const {
    const float level = Clamp01(volume * voice.volumeScale);
    const Ref<Camera> listener = spatialBlend > 0 ? Camera::Main() : nullptr;
    if (!listener) {
        return {level, level};
    }
    const Vec3 offset = Owner().Position() - listener->Owner().Position();
    // A maximum below the near distance is raised to it, so the division by `reach` is never by 0.
    const float reach = std::max(maxDistance, NearDistance);
    const float distance = std::min(glm::length(offset), reach);
    // At distance 25 with a maximum of 100, the custom roll-off gives 0.75 and the inverse one
    // 0.04.
    const float fade =
        rolloff == Rolloff::Custom ? 1 - distance / reach : NearDistance / std::max(distance, NearDistance);
    // The cosine scales the side: 1 at a spread of 0, 0 at 180 and -1 at 360, which swaps left and
    // right. A sound straight to the right with no spread has side 1, so the left gain falls to 0
    // and the right one stays whole.
    const float side = glm::dot(Normalized(offset), listener->Owner().Right()) * std::cos(glm::radians(spread / 2));
    return {level * Lerp(1.f, fade * Clamp01(1 - side), spatialBlend),
            level * Lerp(1.f, fade * Clamp01(1 + side), spatialBlend)};
}

float AudioSource::DopplerShift() const {
    const Ref<Camera> listener = spatialBlend > 0 ? Camera::Main() : nullptr;
    if (!listener) {
        return 1;
    }
    const float approach = glm::dot(velocity, Normalized(listener->Owner().Position() - Owner().Position()));
    // Approaching at 34.3 units a second with both factors at 1 gives 1.1; moving away at that
    // speed gives 0.9.
    return 1 + approach * dopplerLevel * spatialBlend / SpeedOfSound;
}

} // namespace Engine

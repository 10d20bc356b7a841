/*
 * Mixes mono sounds into one stereo SDL device. Start() puts a sound on the playing list with a
 * stream that converts its rate, and SDL's audio thread calls Mix(), which reads from the streams,
 * adds the samples up and drops the sounds that have ended. The mutex guards that list between the
 * threads. A working object comes from Open(), as the constructor opens no device.
 */
#include "host/desktop/Speakers.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Host {

namespace {

constexpr int SampleRate = 48000;
constexpr int BufferSamples = 1024;

/// Shuts the error output while it lives: ALSA prints a page about each sound card that it does not find.
class Hush {
public:
    // errorOutput has been initialised before this body runs, so it keeps the real error output
    // for the destructor to put back.
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(errorOutput, STDERR_FILENO);
        close(errorOutput);
    }

private:
    int errorOutput = dup(STDERR_FILENO);
};

} // namespace

/// A sound on its way through a stream that converts its rate, and with that its pitch.
struct Speakers::Playing {
    Voice voice;
    std::shared_ptr<const Platform::Sound> sound;
    bool loops;
    Gains gains;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream;
    std::size_t fed = 0; ///< Samples that the stream has been given.
    bool hasEnded = false;

    /// The part of `buffer` that it could fill.
    std::span<float> Read(std::span<float> buffer) {
        const auto wanted = static_cast<int>(buffer.size_bytes());
        // Feeds blocks of up to 1024 samples until the converter can fill the buffer or the sound
        // is used up. An empty sound feeds nothing and ends at once, even when it loops.
        while (SDL_AudioStreamAvailable(stream.get()) < wanted && fed < sound->samples.size()) {
            const std::size_t count = std::min<std::size_t>(BufferSamples, sound->samples.size() - fed);
            if (SDL_AudioStreamPut(stream.get(), &sound->samples[fed], static_cast<int>(count * sizeof(float))) != 0) {
                break;
            }
            fed += count;
            if (fed == sound->samples.size() && loops) {
                // Starting over in the same stream, with no flush, joins the end to the beginning
                // without a gap.
                fed = 0;
            } else if (fed == sound->samples.size()) {
                // The converter keeps back the end of what it is given, so silence follows.
                static constexpr std::array<float, BufferSamples> silence{};
                SDL_AudioStreamPut(stream.get(), silence.data(), sizeof silence);
                SDL_AudioStreamFlush(stream.get());
            }
        }
        const int got = std::max(SDL_AudioStreamGet(stream.get(), buffer.data(), wanted), 0);
        // A short read ends the sound, because the loop above leaves the buffer unfilled only when
        // the samples have run out or the converter has failed.
        hasEnded = got < wanted;
        return buffer.first(static_cast<std::size_t>(got) / sizeof(float));
    }
};

std::shared_ptr<Speakers> Speakers::Open() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    auto speakers = std::make_shared<Speakers>();
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BufferSamples;
    // The callback holds a plain pointer, which stays good because the destructor closes the
    // device before the members go.
    format.userdata = speakers.get();
    format.callback = [](void* self, Uint8* bytes, int count) {
        static_cast<Speakers*>(self)->Mix(
            {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(count) / sizeof(float)});
    };
    // With 0 for the allowed changes SDL converts to what the hardware wants, so Mix() deals with
    // float stereo alone.
    speakers->device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (speakers->device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    speakers->SetPaused(false);
    return speakers;
}

Speakers::Speakers() = default;

Speakers::~Speakers() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Speakers::Voice Speakers::Start(std::shared_ptr<const Platform::Sound> sound, float pitch, bool loops, Gains gains) {
    // Pitch works by claiming another source rate: 44100 at pitch 2 is taken for 88200, so the
    // sound plays in half the time and an octave higher.
    const auto rate = static_cast<int>(std::lround(static_cast<float>(sound->sampleRate) * pitch));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, rate, AUDIO_F32SYS, 1, SampleRate);
    if (!stream) {
        return Voice::None;
    }
    const auto voice = static_cast<Voice>(++lastVoice);
    const std::scoped_lock lock(mutex);
    playing.push_back({voice, std::move(sound), loops, gains, {stream, SDL_FreeAudioStream}});
    return voice;
}

void Speakers::SetGains(Voice voice, Gains gains) {
    const std::scoped_lock lock(mutex);
    // A sound that has ended is no longer in the list, so a late call for its voice changes
    // nothing.
    if (const auto found = std::ranges::find(playing, voice, &Playing::voice); found != playing.end()) {
        found->gains = gains;
    }
}

void Speakers::Stop(Voice voice) {
    const std::scoped_lock lock(mutex);
    std::erase_if(playing, [voice](const Playing& one) { return one.voice == voice; });
}

void Speakers::SetPaused(bool paused) const {
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void Speakers::Mix(std::span<float> stereo) {
    // Sounds are added to what is there, so the buffer must begin as silence.
    std::ranges::fill(stereo, 0.f);
    const std::scoped_lock lock(mutex);
    // One mono sample serves a left and right pair: 2048 floats need 1024 samples.
    scratch.resize(stereo.size() / 2);
    for (Playing& one : playing) {
        auto out = stereo.begin();
        for (const float sample : one.Read(scratch)) {
            *out++ += sample * one.gains.left;
            *out++ += sample * one.gains.right;
        }
    }
    std::erase_if(playing, [](const Playing& one) { return one.hasEnded; });
    for (float& sample : stereo) {
        // Sounds together can pass full scale: 0.7 and 0.6 give 1.3, which is cut to 1.
        sample = std::clamp(sample, -1.f, 1.f);
    }
}

} // namespace Host

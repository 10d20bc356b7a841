/*
 * Loads a WAV file and converts it to floating-point samples in one channel at the file's own
 * rate. Failures of the library and empty recordings leave through the same `DataError`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/data/Reader.h"

#include <SDL.h>
#include <fmt/core.h>

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
    const auto fail = [&path](std::string_view reason) {
        throw DataError(fmt::format("{}: cannot be read as a sound: {}", path.string(), reason));
    };

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &byteCount)) {
        fail(SDL_GetError());
    }
    // Owns the library's buffer from here on, so it is freed even when a later step throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> recording(bytes, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq),
        SDL_FreeAudioStream);
    // Flushing tells the stream that no more input follows, so samples it still holds back are
    // counted below.
    if (!converter || SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(byteCount)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        fail(SDL_GetError());
    }

    const int convertedBytes = SDL_AudioStreamAvailable(converter.get());
    if (convertedBytes == 0) {
        fail("it is empty");
    }
    // The stream counts in bytes, so the number of samples is a quarter of that with four-byte
    // floats.
    Platform::Sound sound{std::vector<float>(static_cast<std::size_t>(convertedBytes) / sizeof(float)), format.freq};
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), convertedBytes);
    return std::make_shared<AudioClip>(path.stem().string(), std::move(sound));
}

} // namespace Engine

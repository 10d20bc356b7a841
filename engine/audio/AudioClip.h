#pragma once

#include "platform/AudioOutput.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// A WAV file, held as one channel. In data an `Asset<AudioClip>` is its name: "sounds/coin.wav".
class AudioClip {
public:
    /// Throws `DataError` naming the file.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);

    AudioClip(std::string name, Platform::Sound sound) : name(std::move(name)), sound(std::move(sound)) {}

    /// The file's name without directory and ending.
    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const { return static_cast<float>(sound.samples.size()) / static_cast<float>(sound.sampleRate); }
    const Platform::Sound& Sound() const { return sound; }

private:
    std::string name;
    Platform::Sound sound;
};

} // namespace Engine

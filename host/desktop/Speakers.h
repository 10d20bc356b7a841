#pragma once

#include "platform/AudioOutput.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Host {

/// The machine's default sound device. Voices are mixed on a thread of SDL's.
class Speakers : public Platform::AudioOutput {
public:
    /// Null when there is no device.
    static std::shared_ptr<Speakers> Open();

    Speakers();
    ~Speakers() override;

    Voice Start(std::shared_ptr<const Platform::Sound> sound, float pitch, bool loops, Gains gains) override;
    void SetGains(Voice voice, Gains gains) override;
    void Stop(Voice voice) override;

    void SetPaused(bool paused) const;
    /// Fills `stereo`, left and right in turn, with what is to be heard next.
    void Mix(std::span<float> stereo);

private:
    struct Playing;

    std::uint32_t device = 0;
    int lastVoice = 0;
    std::mutex mutex;
    std::vector<Playing> playing;
    std::vector<float> scratch;
};

} // namespace Host

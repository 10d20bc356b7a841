#pragma once

#include <memory>
#include <vector>

namespace Platform {

/// A recording of one channel.
struct Sound {
    std::vector<float> samples; ///< Each in -1..1.
    int sampleRate = 0;
};

/// The loudspeakers. A host with none provides no output, and sounds then run their time in silence.
class AudioOutput {
public:
    /// Names one playing of a sound.
    enum class Voice { None = 0 };

    struct Gains {
        float left = 1;
        float right = 1;
    };

    virtual ~AudioOutput() = default;

    /// `pitch` is a factor of the speed. A voice that does not loop ends by itself.
    virtual Voice Start(std::shared_ptr<const Sound> sound, float pitch, bool loops, Gains gains) = 0;
    // These pass over a voice that has ended.
    virtual void SetGains(Voice voice, Gains gains) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace Platform

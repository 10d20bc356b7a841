#pragma once

#include "engine/core/System.h"
#include "engine/core/data/Resources.h"
#include "engine/core/scene/Component.h"
#include "engine/video/VideoClip.h"

#include <memory>

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a clip, without sound and in real time, into a texture. It stops when it is disabled.
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    const Asset<VideoClip>& Clip() const { return clip; }
    /// Stops the player.
    void SetClip(Asset<VideoClip> value);

    /// Puts the clip's first frame into the texture. With no clip the player stays unprepared.
    void Prepare();
    bool IsPrepared() const { return decoder != nullptr; }
    /// Prepares the player if need be. A clip that has ended starts again.
    void Play();
    /// Leaves the player unprepared; the texture keeps its last frame.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    /// Null until the player is first prepared.
    Asset<Texture> MyTexture() const { return texture; }

    void OnJoinWorld() override;
    void OnLeaveWorld() override;

private:
    template <class, Phase>
    friend class Ticker;

    void Tick();
    void ShowFrame();

    Asset<VideoClip> clip;
    bool loops = false;

    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> texture;
    float frameAge = 0; ///< Seconds for which the current frame has been shown.
    bool isPlaying = false;
};

} // namespace Engine

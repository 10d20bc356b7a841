#pragma once

#include "engine/render/Picture.h"
#include "engine/video/VideoClip.h"

#include <memory>

struct th_dec_ctx;

namespace Engine {

/// Unpacks the frames of a clip, one after another.
class VideoDecoder {
public:
    /// Stands at the first frame. Null when the clip has bad headers or no frames.
    static std::unique_ptr<VideoDecoder> Open(std::shared_ptr<const VideoClip> clip);

    float FrameSeconds() const { return frameSeconds; }

    bool IsAtEnd() const { return nextPacket == clip->Packets().size(); }
    /// Goes on to the next frame; from the last, to the first. A damaged frame repeats the one before it.
    void Advance();
    Picture Frame() const;

private:
    std::shared_ptr<const VideoClip> clip;
    std::shared_ptr<th_dec_ctx> context;
    std::size_t nextPacket = 0;
    // Where the picture lies in the coded frame.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    float frameSeconds = 0;
};

} // namespace Engine

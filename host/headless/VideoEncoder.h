#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <string>

struct th_enc_ctx;

namespace Host {

/// Packs pictures of one size into the bytes of an Ogg Theora file.
class VideoEncoder {
public:
    /// Throws `std::invalid_argument` unless the width and the height are multiples of 16.
    VideoEncoder(int width, int height, int framesPerSecond);
    ~VideoEncoder();

    void Add(const Engine::Picture& frame, bool isLast);
    /// The whole file, once the last frame has been added.
    const std::string& Bytes() const { return bytes; }

private:
    struct Stream;

    void WritePages(bool evenIfUnfilled);

    std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> context;
    std::unique_ptr<Stream> stream;
    std::string bytes;
};

} // namespace Host

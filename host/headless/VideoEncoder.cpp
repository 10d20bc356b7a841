/*
 * Turns RGB pictures into Theora packets and packs those into Ogg pages, which pile up in `bytes`.
 * The constructor writes the stream's headers, so they precede all frames; each `Add` then encodes
 * one frame. The last frame has to be marked as such, since that ends the stream and forces out
 * the page still being filled.
 */
#include "host/headless/VideoEncoder.h"

#include <theora/theoraenc.h>

#include <stdexcept>
#include <vector>

namespace Host {

namespace {

/// Of 63.
constexpr int Quality = 52;

th_enc_ctx* OpenEncoder(int width, int height, int framesPerSecond) {
    th_info info{};
    th_info_init(&info);
    info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(width);
    info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(height);
    info.fps_numerator = static_cast<ogg_uint32_t>(framesPerSecond);
    info.fps_denominator = 1;
    // Colour is kept at full resolution, which is why `Add` can hand over three planes of the same
    // size.
    info.pixel_fmt = TH_PF_444;
    info.quality = Quality;
    th_enc_ctx* context = th_encode_alloc(&info);
    if (!context) {
        throw std::invalid_argument("the width and the height of a video are multiples of 16");
    }
    return context;
}

} // namespace

struct VideoEncoder::Stream : ogg_stream_state {
    Stream() { ogg_stream_init(this, 1); }
    ~Stream() { ogg_stream_clear(this); }
};

VideoEncoder::VideoEncoder(int width, int height, int framesPerSecond)
    : context(OpenEncoder(width, height, framesPerSecond), th_encode_free), stream(std::make_unique<Stream>()) {
    th_comment comment{};
    for (ogg_packet header{}; th_encode_flushheader(context.get(), &comment, &header) > 0;) {
        ogg_stream_packetin(stream.get(), &header);
        // Flushed after each header, so the first one has a page to itself, as Theora in Ogg
        // requires, and the frames start on a fresh page.
        WritePages(true);
    }
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::Add(const Engine::Picture& frame, bool isLast) {
    std::vector<unsigned char> luma;
    std::vector<unsigned char> blue;
    std::vector<unsigned char> red;
    // Fixed-point arithmetic in 256ths, where adding 128 rounds to nearest. White gives a luma of
    // 16 + (56228 >> 8) = 235 and both colour values 128. Alpha is ignored.
    for (const auto& [r, g, b, a] : frame.Pixels()) {
        // The coefficients of ITU-R BT.601.
        luma.push_back(static_cast<unsigned char>(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8)));
        blue.push_back(static_cast<unsigned char>(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8)));
        red.push_back(static_cast<unsigned char>(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8)));
    }
    const auto planeOf = [&frame](std::vector<unsigned char>& samples) {
        return th_img_plane{frame.Width(), frame.Height(), frame.Width(), samples.data()};
    };
    th_ycbcr_buffer planes{planeOf(luma), planeOf(blue), planeOf(red)};
    if (th_encode_ycbcr_in(context.get(), planes) != 0) {
        throw std::invalid_argument("the frame does not fit the video");
    }
    for (ogg_packet packet{}; th_encode_packetout(context.get(), isLast ? 1 : 0, &packet) > 0;) {
        ogg_stream_packetin(stream.get(), &packet);
    }
    WritePages(isLast);
}

void VideoEncoder::WritePages(bool evenIfUnfilled) {
    // Flushing emits a page however little it holds; the other call waits until enough has
    // gathered, which keeps the overhead of page headers low.
    const auto takePage = evenIfUnfilled ? ogg_stream_flush : ogg_stream_pageout;
    for (ogg_page page{}; takePage(stream.get(), &page) != 0;) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

} // namespace Host

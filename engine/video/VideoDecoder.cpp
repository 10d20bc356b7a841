/*
 * Opens a clip by feeding its headers to the Theora decoder, then decodes one packet with each
 * advance and turns the current frame into RGBA when asked. Opening already decodes the first
 * frame, so there is a picture at once. After the last packet it goes back to the first frame,
 * with the headers still in force.
 */
#include "engine/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t HeaderCount = 3;

ogg_packet AsOggPacket(const VideoClip& clip, std::size_t index) {
    const VideoClip::Packet& bytes = clip.Packets()[index];
    // Points at the clip's own bytes, so the clip has to outlive the packet. The cast is there
    // because Ogg's field is not const.
    return {.packet = const_cast<unsigned char*>(bytes.data()),
            .bytes = std::ssize(bytes),
            .b_o_s = index == 0,
            .e_o_s = 0,
            .granulepos = -1,
            .packetno = static_cast<ogg_int64_t>(index)};
}

/// A chroma plane may have half the rows or columns of the frame.
int SampleAt(const th_img_plane& plane, const th_img_plane& frame, int x, int y) {
    // In a plane with half the rows, rows 100 and 101 of the frame both read row 50.
    const int row = plane.height < frame.height ? y / 2 : y;
    const int column = plane.width < frame.width ? x / 2 : x;
    return plane.data[row * plane.stride + column];
}

/// From a number with eight bits behind the point.
std::uint8_t ToByte(int fixedPoint) {
    // Adding 128, a half, rounds to the nearest: 384 becomes 2. The clamp is needed because some
    // YCbCr values lie outside the RGB range.
    return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::shared_ptr<const VideoClip> clip) {
    // There must be a packet beyond the headers, since `Advance` reads one without asking.
    if (clip->Packets().size() <= HeaderCount) {
        return nullptr;
    }
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    for (std::size_t index = 0; index < HeaderCount; ++index) {
        ogg_packet header = AsOggPacket(*clip, index);
        // A positive result means a header was taken; zero is a frame's packet and less an error.
        // If the setup header is never reached, the allocation below gives null.
        if (th_decode_headerin(&info, &comment, &setup, &header) <= 0) {
            break;
        }
    }
    std::shared_ptr<th_dec_ctx> context(th_decode_alloc(&info, setup), th_decode_free);
    // The context no longer needs the setup, so it is freed before the check and does not leak on
    // failure.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!context) {
        return nullptr;
    }

    auto decoder = std::make_unique<VideoDecoder>();
    decoder->clip = std::move(clip);
    decoder->context = std::move(context);
    decoder->nextPacket = HeaderCount;
    // Theora codes frames in multiples of 16 pixels, so 1080 rows are stored as 1088. Only the
    // picture region inside is shown.
    decoder->left = static_cast<int>(info.pic_x);
    decoder->top = static_cast<int>(info.pic_y);
    decoder->width = static_cast<int>(info.pic_width);
    decoder->height = static_cast<int>(info.pic_height);
    // The rate turned over: 30 frames a second give about 0.033 seconds each.
    decoder->frameSeconds = static_cast<float>(info.fps_denominator) / static_cast<float>(info.fps_numerator);
    decoder->Advance();
    return decoder;
}

void VideoDecoder::Advance() {
    if (IsAtEnd()) {
        nextPacket = HeaderCount;
    }
    const ogg_packet packet = AsOggPacket(*clip, nextPacket++);
    th_decode_packetin(context.get(), &packet, nullptr);
}

Picture VideoDecoder::Frame() const {
    th_ycbcr_buffer planes{};
    th_decode_ycbcr_out(context.get(), planes);

    Picture picture(width, height);
    for (int y = top; y < top + height; ++y) {
        // Runs in the frame's coordinates, which the chroma lookup needs; the offset comes off
        // only when the pixel is stored.
        for (int x = left; x < left + width; ++x) {
            // The coefficients of ITU-R BT.601.
            const int luma = 298 * (SampleAt(planes[0], planes[0], x, y) - 16);
            // 128 stands for no colour. White, with a luma of 235, gives 298 * 219 = 65262, which
            // comes to 255 in each channel.
            const int blue = SampleAt(planes[1], planes[0], x, y) - 128;
            const int red = SampleAt(planes[2], planes[0], x, y) - 128;
            picture.At(x - left, y - top) = {ToByte(luma + 409 * red), ToByte(luma - 100 * blue - 208 * red),
                                             ToByte(luma + 516 * blue), 255};
        }
    }
    return picture;
}

} // namespace Engine

/*
 * Reads an Ogg file whole and keeps the packets of the first Theora stream in it, still
 * compressed. Loading ends with a trial opening by the decoder, so a clip that is returned has
 * headers the decoder accepted and at least one packet after them. A file whose read gives nothing
 * ends in the same error as one without video.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"
#include "engine/video/VideoDecoder.h"

#include <fmt/core.h>
#include <ogg/ogg.h>

#include <algorithm>

namespace Engine {

namespace {

// Only the first page of a stream can tell its kind: a Theora stream opens with the byte 0x80 and
// the word "theora".
bool BeginsTheoraStream(const ogg_page& page) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && body.starts_with("\x80theora");
}

std::vector<VideoClip::Packet> ReadTheoraPackets(const std::string& file) {
    ogg_sync_state pages{};
    ogg_sync_init(&pages);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> clearsPages(&pages, ogg_sync_clear);
    std::ranges::copy(file, ogg_sync_buffer(&pages, std::ssize(file)));
    ogg_sync_wrote(&pages, std::ssize(file));

    ogg_stream_state stream{};
    // Stays null until a Theora stream is found, so that only an initialised stream is cleared. It
    // also tells the loop whether to go on looking.
    std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> theora(nullptr, ogg_stream_clear);
    std::vector<VideoClip::Packet> packets;
    for (ogg_page page{}; ogg_sync_pageout(&pages, &page) == 1;) {
        if (!theora && BeginsTheoraStream(page)) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            theora.reset(&stream);
        }
        // The stream refuses the pages of others, such as a sound track.
        if (theora && ogg_stream_pagein(&stream, &page) == 0) {
            for (ogg_packet packet{}; ogg_stream_packetout(&stream, &packet) == 1;) {
                // Copied, because the packet points into the stream's buffer, which later pages
                // overwrite.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
    }
    return packets;
}

} // namespace

std::shared_ptr<VideoClip> VideoClip::LoadFile(const std::filesystem::path& path) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = path.stem().string();
    clip->packets = ReadTheoraPackets(Files::Read(path).value_or(""));
    if (!VideoDecoder::Open(clip)) {
        throw DataError(fmt::format("{}: holds no Theora video", path.string()));
    }
    return clip;
}

} // namespace Engine

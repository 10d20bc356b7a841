/*
 * Plays a clip by holding a decoder open on it and copying its frames into one texture. The
 * decoder's presence is the prepared state: Prepare opens it and Stop drops it. Tick turns elapsed
 * real time into decoder steps.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/App.h"
#include "engine/core/Ticker.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

namespace {

using VideoPlayers = Ticker<VideoPlayer, Phase::Present>;

} // namespace

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::clip).Add("loop", &VideoPlayer::loops);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Asset<VideoClip> value) {
    Stop();
    clip = std::move(value);
}

void VideoPlayer::Prepare() {
    if (clip && !decoder) {
        decoder = VideoDecoder::Open(clip);
        frameAge = 0;
        ShowFrame();
    }
}

void VideoPlayer::Play() {
    // A finished clip keeps its decoder at the end, so it is dropped here and Prepare opens a new
    // one at the first frame.
    if (decoder && decoder->IsAtEnd() && !isPlaying) {
        Stop();
    }
    Prepare();
    isPlaying = IsPrepared() && IsActiveAndEnabled();
}

void VideoPlayer::Stop() {
    decoder.reset();
    isPlaying = false;
}

void VideoPlayer::OnJoinWorld() {
    AppLocal<VideoPlayers>().Add(*this);
}

void VideoPlayer::OnLeaveWorld() {
    Stop();
    AppLocal<VideoPlayers>().Remove(*this);
}

void VideoPlayer::Tick() {
    if (!isPlaying) {
        return;
    }
    frameAge += Time::RealDelta();
    bool hasAdvanced = false;
    // One tick may cover several frames: at 0.04 s a frame, an age of 0.1 s advances twice and
    // leaves 0.02 s. Only the last frame reached is copied to the texture.
    for (; frameAge >= decoder->FrameSeconds(); frameAge -= decoder->FrameSeconds()) {
        if (decoder->IsAtEnd() && !loops) {
            isPlaying = false;
            break;
        }
        decoder->Advance();
        hasAdvanced = true;
    }
    if (hasAdvanced) {
        ShowFrame();
    }
}

void VideoPlayer::ShowFrame() {
    if (texture) {
        texture->Edit() = decoder->Frame();
    } else {
        texture = std::make_shared<Texture>(decoder->Frame());
    }
}

} // namespace Engine

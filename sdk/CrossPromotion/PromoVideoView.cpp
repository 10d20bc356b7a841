/*
 * Plays one clip at a time in a routine that prepares the player, gives its texture to the image,
 * starts it and reports the start. Each Play stops the former run first, so a start callback still
 * waiting for its clip is dropped with it.
 */
#include "sdk/CrossPromotion/PromoVideoView.h"

#include "engine/ui/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Zandrix::CrossPromotion {

namespace {

constexpr Engine::Seconds PollInterval{0.1f};

} // namespace

void PromoVideoView::OnCreate() {
    image = GetComponent<Engine::RawImage>();
    videoPlayer = GetComponent<Engine::VideoPlayer>();
}

void PromoVideoView::OnStart() {
    image->SetColor(Engine::Color::White());
}

void PromoVideoView::Play() {
    Play(videoPlayer->Clip(), {});
}

void PromoVideoView::Play(Engine::Asset<Engine::VideoClip> clip, std::function<void()> onPlayStart) {
    Stop();
    videoPlayer->SetClip(std::move(clip));
    playing = StartRoutine(Run(std::move(onPlayStart)));
}

void PromoVideoView::Stop() {
    playing.Stop();
    videoPlayer->Stop();
}

Engine::Routine PromoVideoView::Run(std::function<void()> onPlayStart) {
    videoPlayer->Prepare();
    // The wait has no time limit: a clip that does not get ready is polled every 0.1 seconds until
    // Stop or another Play.
    while (!videoPlayer->IsPrepared()) {
        co_await PollInterval;
    }
    image->SetTexture(videoPlayer->MyTexture());
    videoPlayer->Play();
    if (onPlayStart) {
        onPlayStart();
    }
    while (videoPlayer->IsPlaying()) {
        co_await Engine::NextFrame{};
    }
}

} // namespace Zandrix::CrossPromotion

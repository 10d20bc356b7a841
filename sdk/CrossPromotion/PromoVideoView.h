#pragma once

#include "engine/core/data/Resources.h"
#include "engine/core/scene/Component.h"

#include <functional>

namespace Engine {
class RawImage;
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace Zandrix::CrossPromotion {

/// Shows what the video player of its object plays in the raw image of its object.
class PromoVideoView : public Engine::Component {
public:
    /// Plays the current clip.
    void Play();
    /// `onPlayStart` is called once the clip is ready and running.
    void Play(Engine::Asset<Engine::VideoClip> clip, std::function<void()> onPlayStart);
    void Stop();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine Run(std::function<void()> onPlayStart);

    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::RoutineHandle playing;
};

} // namespace Zandrix::CrossPromotion

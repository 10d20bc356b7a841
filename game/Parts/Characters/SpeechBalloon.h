#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"

/// The cry for help, which stays beside the head of the person who carries it, on a side where it fits the screen.
class SpeechBalloon : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpeechBalloon>& fields);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::SpriteRenderer> outline;
    Engine::Ref<Engine::TextMesh> words;
    Engine::Vec3 offset{0}; ///< From the head, in the world. A flipped outline goes on the other side.
};

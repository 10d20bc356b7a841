#pragma once

#include "engine/render/SpriteRenderer.h"

/// Has the finger show a stage's first drag over and over, in the first pass through the level table.
class Tutorial : public Engine::Component {
public:
    static void Describe(Engine::Fields<Tutorial>& fields);

    void Finish();

private:
    void OnStart() override;
    void OnDestroy() override { Finish(); }
    Engine::Routine Demonstrate();
    void SetAlpha(float alpha);

    Engine::Ref<Engine::SceneObject> fromPoint;
    Engine::Ref<Engine::SceneObject> toPoint;
    float duration = -999; ///< Seconds before the first stroke.

    Engine::Ref<Engine::SpriteRenderer> finger;
};

/// Ends the tutorial when the player drags a part into its trigger.
class TutorialFinisher : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

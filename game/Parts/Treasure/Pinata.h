#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/LevelDesign/MapObject.h"

class BallMaker;

/// Coloured balls beat it until it bursts, which pays and counts as a rescue.
class Pinata : public Engine::Component {
public:
    static void Describe(Engine::Fields<Pinata>& fields);

    /// From 1, whole, to 0.
    float HelthRate() const;

    /// Swings away from the blow.
    void OnTouch(const Engine::Collision& collision);
    void Damage();
    void Explode();
    void Hide();

private:
    void OnCreate() override { myRb = GetComponent<Engine::RigidBody>(); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void Spill();
    void PassMilestone();
    void Squash();

    static constexpr int FullHelth = 40;

    int helth = FullHelth;                                       ///< Hits left.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> damegeList; ///< Four cracks, which show as it weakens.
    Engine::Ref<Velmora::BaseEffect> explodeEffect;
    Engine::Ref<Velmora::BaseEffect> coinEffect;
    Engine::Ref<Velmora::BaseEffect> explodeCoinEffect;
    Engine::Ref<Velmora::BaseEffect> explodeCoinEffectToFront;
    Engine::Ref<Velmora::BaseEffect> confettiEffect;
    Engine::Ref<Velmora::MapObject> model;
    Engine::Ref<BallMaker> ballMaker;
    Engine::Ref<Engine::RigidBody> myRb;
};

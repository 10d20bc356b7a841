#pragma once

#include "game/Parts/Characters/Helmet.h"
#include "game/Parts/Interfaces.h"

class BubbleEffect;

/// A person in a stage, friend or foe, as the hazards see them.
class BaseCharactor : public Engine::Component, public IPhysicsObject {
public:
    static void Describe(Engine::Fields<BaseCharactor>& fields) { fields.Add("helmet", &BaseCharactor::helmet); }

    /// Whether they hang from a plug by the helmet.
    bool IsConnecting() const { return hasHelmet && helmet->IsConnecting(); }
    bool IsDrowning() const { return isDrowning; }
    /// The mass that a float has to carry.
    float MyWeight() const;

    bool Explode(Engine::Vec3 bombPos) override;
    virtual void BeStung() {}
    virtual void Knockdown(bool /*forced*/) {}
    virtual void Burn();
    virtual void OnLandGround() {}
    virtual void PlayDance(int /*id*/) {}
    virtual void BeDrowning();
    virtual void EmergeFromWater();
    /// The helmet's hook has caught a plug.
    virtual void CatchCallback(ConnectPoint& /*hole*/) {}
    virtual void ReleseCallback() {}
    virtual void RescueOnSurface() {}

protected:
    BaseCharactor() = default;

    /// Makes the box collider that of a body lying flat. False when there is none.
    bool Flatten();

    Engine::Ref<Helmet> helmet;
    bool hasHelmet = false; ///< Whether the helmet is worn.
    bool isDrowning = false;
    Engine::Ref<BubbleEffect> bubbleEffect;
};

#pragma once

#include "framework/Effect/BaseEffect.h"
#include "framework/LevelDesign/MapObject.h"
#include "game/Parts/Interfaces.h"

/// A treasure chest. It hops while it waits, and pays once, when it opens.
///
/// Its parent object is its own: the first hole found there is the one by which the chest is carried.
class ChestBox : public Engine::Component, public IPhysicsObject {
public:
    enum class BoxType { Gold = 0, Sillver = 1, Copper = 2 };

    static void Describe(Engine::Fields<ChestBox>& fields);

    bool Opened() const { return opened; }
    int GetCoinAmount() const;

    /// Pays and opens, unless it is open. With `disableCollider` it stays where it is and lets things through.
    /// Reporting a rescue is left to the caller.
    void DoOpening(bool disableCollider);
    /// Opens and pays nothing.
    void Open();
    bool Explode(Engine::Vec3 bombPos) override;

private:
    void OnStart() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void OpenForHuman();
    void DropPlug();
    Engine::Routine HopNowAndThen();
    void Jump();
    void Stretch();

    Engine::Ref<Velmora::MapObject> model;       ///< What hops.
    Engine::Ref<Velmora::MapObject> topModel;    ///< The lid.
    Engine::Ref<Velmora::BaseEffect> coinEffect; ///< When empty, the usual shower.
    BoxType boxType = BoxType::Gold;
    bool playWaitingAnimation = true;
    Engine::Curve jumpSpeedCurve;
    Engine::Curve landSpeedCurve;
    Engine::Vec3 baseScale{1}; ///< Of the model at rest.

    bool opened = false;
};

/// Marks the shower of coins.
class CoinEffect : public Engine::Component {};

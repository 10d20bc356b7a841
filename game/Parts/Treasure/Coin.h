#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

class BaseStage;
class PositionTracker;

/// A coin on a sprung stick. A connected plug knocks it, and the stick flips it out of the stage.
class Coin : public Engine::Component {
public:
    static void Describe(Engine::Fields<Coin>& fields);

    Engine::Event<> onTouchAction;

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void FlyOff();

    Engine::Ref<Engine::SceneObject> tipTrans; ///< The end of the stick.
    Engine::Ref<Engine::Animator> cylinderAnimator;
    bool attachedToStick = true;
    Engine::Ref<PositionTracker> positionTracker;
};

/// Pays for each of the coins below it that is knocked.
class CoinOwner : public Engine::Component {
public:
    void TouchCallback();

private:
    void OnStart() override;

    Engine::Ref<BaseStage> myStage;
};

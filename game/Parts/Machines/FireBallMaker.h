/*
 * Ties the launcher's shot and its clean-up to the fireball pool.
 */
#pragma once

#include "game/Parts/Machines/ObjectMaker.h"

/// Spits burning balls.
class FireBallMaker : public ObjectMaker {
public:
    void Pop() override;

private:
    void OnDestroy() override { RemoveAll(Velmora::ObjectType::FireBall); }
};

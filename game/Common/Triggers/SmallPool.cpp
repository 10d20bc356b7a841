/*
 * Extinguishes the fire ball on whatever collider comes in, and ignores colliders that have none.
 */
#include "game/Common/Triggers/SmallPool.h"

#include "engine/physics/Collider.h"
#include "game/Parts/Fire/FireBall.h"

void SmallPool::OnTriggerEnter(Engine::Collider& other) {
    if (const auto ball = other.GetComponent<FireBall>()) {
        ball->Extinguished();
    }
}

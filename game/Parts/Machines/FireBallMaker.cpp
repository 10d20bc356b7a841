/*
 * Each shot takes a fireball from the pool, throws it from the muzzle and then sets it burning.
 */
#include "game/Parts/Machines/FireBallMaker.h"

#include "game/Parts/Fire/FireBall.h"

namespace {

constexpr float ThrowSpeed = 2;

} // namespace

void FireBallMaker::Pop() {
    if (const auto ball = Load(Velmora::ObjectType::FireBall)) {
        Lob(*ball, ThrowSpeed);
        ball->GetComponent<FireBall>()->Burn();
    }
}

/*
 * When a tagged link touches the cutter, asks the `Chain` on the link's parent to part at the
 * first contact point.
 */
#include "game/Parts/Chains/Cutter.h"

#include "engine/physics/Collision.h"
#include "game/Parts/Chains/Chain.h"
#include "game/Parts/World.h"

void Cutter::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.Other().HasTag(Tags::ChainChild)) {
        collision.Other().Parent()->GetComponent<Chain>()->Cut(collision.contacts.front().point);
    }
}

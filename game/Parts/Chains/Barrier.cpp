/*
 * Turns its collider off when the watched hole connects, and nothing in the class turns it on
 * again.
 */
#include "game/Parts/Chains/Barrier.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

void Barrier::OnCreate() {
    connectPoint->onConnectAction.Subscribe(*this, [this](ConnectPoint&) { Open(); });
}

void Barrier::Open() {
    const auto collider = GetComponent<Engine::Collider>();
    // An enabled collider means that it is still shut, so a later plug does not replay the
    // animation.
    if (const auto animator = GetComponent<Engine::Animator>(); animator && collider->IsEnabled()) {
        animator->Play("open");
    }
    collider->SetEnabled(false);
}

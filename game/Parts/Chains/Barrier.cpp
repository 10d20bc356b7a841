#include "game/Parts/Chains/Barrier.h"

#include "engine/physics/Collider.h"

void Barrier::OnCreate() {
    connectPoint->onConnectAction.Subscribe(
        *this, [this](ConnectPoint&) { GetComponent<Engine::Collider>()->SetEnabled(false); });
}

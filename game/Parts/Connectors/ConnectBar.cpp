/*
 * Collects the plugs below its parent once, on creation, and disconnects each of them when
 * grabbed.
 */
#include "game/Parts/Connectors/ConnectBar.h"

#include "game/Parts/World.h"

void ConnectBar::OnCreate() {
    connecters = Owner().Parent()->GetComponentsBelow<Connecter>();
    Owner().SetTag(Tags::PlayableObj);
}

void ConnectBar::OnHang() {
    for (const auto& plug : connecters) {
        plug->DisConnect();
    }
}

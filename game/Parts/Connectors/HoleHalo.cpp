/*
 * Copies the enabled state of the parent's collider to the renderer each frame.
 */
#include "game/Parts/Connectors/HoleHalo.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

void HoleHalo::OnLateUpdate() {
    GetComponent<Engine::Renderer>()->SetEnabled(Owner().Parent()->GetComponent<Engine::Collider>()->IsEnabled());
}

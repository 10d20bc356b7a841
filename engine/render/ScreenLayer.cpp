/*
 * Enters the layer in the app's render world on joining and takes it out on leaving, by instance
 * id.
 */
#include "engine/render/ScreenLayer.h"

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void ScreenLayer::OnJoinWorld() {
    AppLocal<RenderWorld>().screenLayers.emplace(InstanceId(), this);
}

void ScreenLayer::OnLeaveWorld() {
    AppLocal<RenderWorld>().screenLayers.erase(InstanceId());
}

} // namespace Engine

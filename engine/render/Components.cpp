/*
 * Enters the render component classes in the registry it is given; a new one has to join this
 * list.
 */
#include "engine/render/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextMesh.h"

namespace Engine {

void RegisterRenderComponents(ClassRegistry& registry) {
    registry.Add<Camera, Light, MeshRenderer, SpriteRenderer, TextMesh>();
}

} // namespace Engine

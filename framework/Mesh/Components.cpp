/*
 * Adds the ribbon builder to the class registry that the caller passes in.
 */
#include "framework/Mesh/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Mesh/MeshMaker.h"

namespace Velmora {

void RegisterMeshComponents(Engine::ClassRegistry& registry) {
    registry.Add<MeshMaker>();
}

} // namespace Velmora

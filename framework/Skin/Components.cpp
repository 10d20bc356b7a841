/*
 * Adds the skin store to the class registry that the caller passes in.
 */
#include "framework/Skin/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Skin/SkinDataManager.h"

namespace Velmora {

void RegisterSkinComponents(Engine::ClassRegistry& registry) {
    registry.Add<SkinDataManager>();
}

} // namespace Velmora

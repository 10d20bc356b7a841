/*
 * Registers the stage manager and files it under the manager root, leaving the building of stages
 * to overrides.
 */
#include "framework/Common/StageManager.h"

namespace Velmora {

void StageManager::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::Manager);
}

} // namespace Velmora

/*
 * Enters the application status detector and the main thread action container in the given
 * registry with one call.
 */
#include "sdk/Common/Components.h"

#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/MainThreadActionContainer.h"

namespace Zandrix {

void RegisterCommonComponents(Engine::ClassRegistry& registry) {
    registry.Add<ApplicationStatusDetector, MainThreadActionContainer>();
}

} // namespace Zandrix

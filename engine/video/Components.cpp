/*
 * Adds the video player to the registry of classes.
 */
#include "engine/video/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoComponents(ClassRegistry& registry) {
    registry.Add<VideoPlayer>();
}

} // namespace Engine

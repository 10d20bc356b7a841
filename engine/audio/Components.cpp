/*
 * Enters the audio layer's one component type, AudioSource, in the class registry it is handed.
 */
#include "engine/audio/Components.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/data/ClassRegistry.h"

namespace Engine {

void RegisterAudioComponents(ClassRegistry& registry) {
    registry.Add<AudioSource>();
}

} // namespace Engine

/*
 * Declares the call that enters the audio components in a ClassRegistry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterAudioComponents(ClassRegistry& registry);

} // namespace Engine

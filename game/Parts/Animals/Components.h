/*
 * Declares the registration of the animal components, which `RegisterGameComponents` calls.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterAnimalComponents(Engine::ClassRegistry& registry);

/*
 * Declares the registration of the UI components; a forward declaration is enough for a parameter
 * passed by reference.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterUIComponents(Engine::ClassRegistry& registry);

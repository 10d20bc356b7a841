/*
 * Declares the function that adds the UI components to a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterUIComponents(ClassRegistry& registry);

} // namespace Engine

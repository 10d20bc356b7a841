/*
 * Declares the function that enters the connector components in a registry.
 */
#pragma once

namespace Engine {
class ClassRegistry;
} // namespace Engine

void RegisterConnectorComponents(Engine::ClassRegistry& registry);

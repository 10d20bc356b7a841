/*
 * Declares the call that enters the render components in a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterRenderComponents(ClassRegistry& registry);

} // namespace Engine

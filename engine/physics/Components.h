/*
 * Declares the call that takes a registry for the physics components.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterPhysicsComponents(ClassRegistry& registry);

} // namespace Engine

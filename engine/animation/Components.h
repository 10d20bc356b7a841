/*
 * Declares the animation group's registration without pulling in the registry's header.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterAnimationComponents(ClassRegistry& registry);

} // namespace Engine

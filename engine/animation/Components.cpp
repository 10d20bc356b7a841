/*
 * Registers `Animator`, the only component that the animation group adds here.
 */
#include "engine/animation/Components.h"

#include "engine/animation/Animator.h"
#include "engine/core/data/ClassRegistry.h"

namespace Engine {

void RegisterAnimationComponents(ClassRegistry& registry) {
    registry.Add<Animator>();
}

} // namespace Engine

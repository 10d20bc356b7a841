#include "engine/Components.h"

#include "engine/animation/Components.h"

namespace Engine {

void RegisterComponents(ClassRegistry& registry) {
    RegisterAnimationComponents(registry);
}

} // namespace Engine

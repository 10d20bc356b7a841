#include "engine/Components.h"

#include "engine/animation/Components.h"
#include "engine/physics/Components.h"
#include "engine/render/Components.h"

namespace Engine {

void RegisterComponents(ClassRegistry& registry) {
    RegisterAnimationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
}

} // namespace Engine

/*
 * Gathers the engine's component groups behind a single call by handing the same registry to each
 * group's own function. A component of a new group can be named in data once its call stands here.
 */
#include "engine/Components.h"

#include "engine/animation/Components.h"
#include "engine/audio/Components.h"
#include "engine/particles/Components.h"
#include "engine/physics/Components.h"
#include "engine/render/Components.h"
#include "engine/ui/Components.h"
#include "engine/video/Components.h"

namespace Engine {

void RegisterComponents(ClassRegistry& registry) {
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterParticleComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUIComponents(registry);
    RegisterVideoComponents(registry);
}

} // namespace Engine

/*
 * Sizes a swirl by the depth of water over its hole: it grows to full size first, then follows the
 * surface down frame by frame.
 */
#include "game/Parts/Water/InholeEffect.h"

namespace {

constexpr float GrowSeconds = 0.3f;

} // namespace

void InholeEffect::Describe(Engine::Fields<InholeEffect>& fields) {
    fields.Include<MapObject>()
        .Add("myEffect", &InholeEffect::myEffect)
        .Add("effectLength", &InholeEffect::effectLength);
}

void InholeEffect::StartScale(Engine::Ref<Engine::SceneObject> surface, Vec3 holePos) {
    Velmora::Restart(*this, scalingCor, Scale(surface, holePos));
}

void InholeEffect::StopScale() {
    scalingCor.Stop();
    // Shallow water is gone before the swirl has grown.
    StopAllTweens();
    ChangeScale(Vec3{0});
}

Engine::Routine InholeEffect::Scale(Engine::Ref<Engine::SceneObject> surface, Vec3 holePos) {
    ChangeScale(Vec3{0}, Vec3{1}, GrowSeconds);
    co_await Engine::Seconds{GrowSeconds};
    while (surface && surface->Position().z >= holePos.z) {
        // With an effectLength of 1.5, a depth of 0.75 gives half size, and 1.5 or more gives full
        // size.
        ChangeScale(Vec3{std::min((surface->Position().z - holePos.z) / effectLength, 1.f)});
        co_await Engine::NextFrame{};
    }
}

#pragma once

#include "framework/Effect/BaseEffect.h"
#include "framework/LevelDesign/MapObject.h"

/// The swirl over an open drain, which shrinks as the surface comes down to it.
class InholeEffect : public Velmora::MapObject {
public:
    static void Describe(Engine::Fields<InholeEffect>& fields);

    void PlayEffect() { myEffect->Play(); }
    void Stop() { myEffect->Stop(); }
    void StartScale(Engine::Ref<Engine::SceneObject> surface, Vec3 holePos);
    void StopScale();

private:
    Engine::Routine Scale(Engine::Ref<Engine::SceneObject> surface, Vec3 holePos);

    Engine::Ref<Velmora::BaseEffect> myEffect;
    float effectLength = 1.5f; ///< The depth of water over the hole from which it has its full size.

    Engine::RoutineHandle scalingCor;
};

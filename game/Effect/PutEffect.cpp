#include "game/Effect/PutEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/Spawner/ObjectPutter.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Ref;
using Engine::SceneObject;
using Velmora::BaseEffect;
using Velmora::ObjectPutter;
using Velmora::SpawnerType;

Ref<BaseEffect> PutEffect(Velmora::ObjectType type, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = ObjectPutter::Instance().PutObject(SpawnerType::Effect, type, true);
    if (!object) {
        return {};
    }
    object->SetParent(parent);
    object->SetLocalPosition(Engine::Vec3{0});
    return object->GetComponent<BaseEffect>();
}

void PlayPooledEffect(Velmora::ObjectType type, Engine::Vec3 position, int count) {
    const Ref<SceneObject> object = ObjectPutter::Instance().PutObject(SpawnerType::Effect, type, false);
    if (!object) {
        return;
    }
    const Ref<BaseEffect> effect = object->GetComponent<BaseEffect>();
    effect->PlayEffect(position, count);
    const Ref<Engine::ParticleSystem> particles = effect->MyEffect();
    Zandrix::DoAfterFlagActivated(
        *effect, [particles] { return !particles->IsPlaying() && particles->ParticleCount() == 0; },
        [object] { object->SetActive(false); });
}

Ref<SceneObject> PutModel(Velmora::ObjectType type, SceneObject& parent) {
    const Ref<SceneObject> model = ObjectPutter::Instance().PutObject(SpawnerType::MapObject, type, true);
    if (model) {
        model->SetParent(parent, Engine::Keep::LocalPose);
        model->SetLocalPosition(Engine::Vec3{0});
    }
    return model;
}

/*
 * Fetches effects and models by type from the spawner tables and puts them in place. A type that
 * is not there is reported through `ReportMissing`, and the caller gets an empty reference or no
 * effect. Effects and models put below a parent stay with it, while a pooled effect is watched
 * after it starts and switched off once it has ended.
 */
#include "game/Effect/PutEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Spawner/ObjectPutter.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Ref;
using Engine::SceneObject;
using Velmora::BaseEffect;
using Velmora::ObjectPutter;
using Velmora::SpawnerType;

void ReportMissing(Velmora::ObjectType type, std::string_view user) {
    Engine::Log::Error("No {} in the spawner tables, so {} goes without it", Engine::EnumName(type), user);
}

Ref<BaseEffect> PutEffect(Velmora::ObjectType type, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = ObjectPutter::Instance().PutObject(SpawnerType::Effect, type, true);
    if (!object) {
        ReportMissing(type, parent ? parent->Path() : "the scene");
        return {};
    }
    // The parent comes first, because the local position set next is measured from it.
    object->SetParent(parent);
    object->SetLocalPosition(Engine::Vec3{0});
    return object->GetComponent<BaseEffect>();
}

void PlayPooledEffect(Velmora::ObjectType type, Engine::Vec3 position, int count) {
    const Ref<SceneObject> object = ObjectPutter::Instance().PutObject(SpawnerType::Effect, type, false);
    if (!object) {
        ReportMissing(type, "the stage");
        return;
    }
    const Ref<BaseEffect> effect = object->GetComponent<BaseEffect>();
    effect->PlayEffect(position, count);
    const Ref<Engine::ParticleSystem> particles = effect->MyEffect();
    // Both tests are needed: a system that has stopped emitting can still have particles in the
    // air. The lambdas hold their references by value, as they run after this function has
    // returned.
    Zandrix::DoAfterFlagActivated(
        *effect, [particles] { return !particles->IsPlaying() && particles->ParticleCount() == 0; },
        [object] { object->SetActive(false); });
}

Ref<SceneObject> PutModel(Velmora::ObjectType type, SceneObject& parent) {
    const Ref<SceneObject> model = ObjectPutter::Instance().PutObject(SpawnerType::MapObject, type, true);
    if (!model) {
        ReportMissing(type, parent.Path());
        return {};
    }
    // Keeps the template's own rotation and scale below the parent; only the position is reset.
    model->SetParent(parent, Engine::Keep::LocalPose);
    model->SetLocalPosition(Engine::Vec3{0});
    return model;
}

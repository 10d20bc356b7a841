/*
 * Turns a stopper's exit from the mouth of its drain into an opened drain. Until then the body is
 * very heavy and a connection starts a buzz; on the way out it becomes light, falls, and asks
 * onSuckFunc whether water will run. A swirl shows just when the answer is yes, and lasts until
 * FinishSucking. Prepare has to run before that, since the swirl measures itself against the
 * surface stored there.
 */
#include "game/Parts/Water/Cork.h"

#include "engine/physics/Collider.h"
#include "framework/Common/VelmoraVibration.h"
#include "framework/Spawner/ObjectPutter.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Water/InholeEffect.h"
#include "game/Parts/Water/WaterPool.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

/// So heavy that it takes a long, hard pull.
constexpr float SeatedMass = 1800;
constexpr float LooseMass = 5;

} // namespace

void Cork::Describe(Engine::Fields<Cork>& fields) {
    fields.Include<WaterSucker>().Add("myCp", &Cork::myCp);
}

void Cork::OnCreate() {
    WaterSucker::OnCreate();
    GetComponent<Engine::RigidBody>()->SetMass(SeatedMass);
    myCp->onConnectAction.Subscribe(*this, [this](ConnectPoint&) { OnConnectCallback(); });
    myCp->onDisConnectAction.Subscribe(*this, [this] { OnDisconnectCallback(); });
}

void Cork::Prepare(WaterPool& pool) {
    surfaceTrans = pool.SurfaceTrans();
}

void Cork::OnConnectCallback() {
    // Ends an earlier buzz first, so that a new connection does not add a second one.
    inholeCor.Stop();
    inholeCor =
        Zandrix::DoOnEveryUpdate(*this, [](float) { Velmora::VelmoraVibration::Instance().SelectingVibrate(); });
}

void Cork::OnTriggerExit(Engine::Collider& other) {
    // The trigger of its hole reports here too, should the loose cork swing past the mouth.
    if (&other.Owner() == suckingPoint.Get() && !isPulled) {
        StartSucking();
        PlayBurst();
        inholeCor.Stop();
    }
}

void Cork::StartSucking() {
    isPulled = true;
    const auto body = GetComponent<Engine::RigidBody>();
    body->SetMass(LooseMass);
    body->SetConstraints(Engine::Constraints::Planar);
    body->SetUseGravity(true);
    GetComponent<Engine::Collider>()->SetEnabled(false);

    sucking = true;
    // The call may finish the drain before it returns, when the surface is already below the
    // mouth. FinishSucking has then cleared sucking, and a swirl started now would have missed the
    // call that stops it.
    if (onSuckFunc && onSuckFunc(*this) && sucking) {
        ShowSwirl();
    }
}

void Cork::ShowSwirl() {
    if (!effect) {
        const auto object = Velmora::ObjectPutter::Instance().PutObject(Velmora::SpawnerType::Effect,
                                                                        Velmora::ObjectType::InholeEffect, true);
        if (!object) {
            return;
        }
        effect = object->GetComponent<InholeEffect>();
    }
    effect->SetParent(suckingPoint);
    effect->Owner().SetLocalPose(Engine::Vec3{0}, Engine::NoRotation, Engine::Vec3{1});
    effect->PlayEffect();
    effect->StartScale(surfaceTrans, SuckPos());
}

void Cork::FinishSucking() {
    WaterSucker::FinishSucking();
    if (effect) {
        effect->Stop();
        effect->StopScale();
    }
}

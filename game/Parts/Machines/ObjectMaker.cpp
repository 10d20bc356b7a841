/*
 * Runs a powered launcher on pooled objects. Power starts a routine that calls Pop in a steady
 * rhythm; a subclass's Pop gets a renewed body from Load and throws it with Lob. Load also enters
 * the shot in the queue that caps how many are in play.
 */
#include "game/Parts/Machines/ObjectMaker.h"

#include "framework/Spawner/ObjectPutter.h"
#include "game/Common/Stages/BaseStage.h"

using Engine::Ref;
using Engine::RigidBody;
using Engine::SceneObject;
using Velmora::ObjectPutter;

namespace {

constexpr float MaxScatter = 0.1f;

/// Undoes what an earlier flight, or an earlier stage's maker, did to a pooled object.
void Renew(SceneObject& shot, const SceneObject& original) {
    shot.SetLayer(original.MyLayer());
    shot.SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    const auto body = shot.GetComponent<RigidBody>();
    body->SetConstraints(original.GetComponent<RigidBody>()->MyConstraints());
    // Lob adds to whatever velocity is there, so motion left from an earlier flight would bend the
    // next shot.
    body->SetVelocity(Engine::Vec3{0});
    body->SetAngularVelocity(Engine::Vec3{0});
}

} // namespace

void ObjectMaker::Describe(Engine::Fields<ObjectMaker>& fields) {
    fields.Include<PoweredMachine>()
        .Add("animator", &ObjectMaker::animator)
        .Add("firingPosition", &ObjectMaker::firingPosition)
        .Add("duration", &ObjectMaker::duration)
        .Add("maxShots", &ObjectMaker::maxShots);
}

void ObjectMaker::EnableCallback() {
    animator->Play("Shoot");
    // Stopping the old routine first keeps a repeated call from leaving two loops firing at once.
    popCor.Stop();
    popCor = StartRoutine(KeepPopping());
}

void ObjectMaker::Stop() {
    animator->Play("Wait");
    popCor.Stop();
}

Engine::Routine ObjectMaker::KeepPopping() {
    while (true) {
        co_await Engine::NextFrame{};
        // The duration is read on each pass, so a change made during this wait leaves the wait as
        // it is.
        co_await Engine::Seconds{duration / 2};
        Pop();
    }
}

void ObjectMaker::OnDestroy() {
    Engine::Log::Error("発車したオブジェクトを消しましょう");
}

Ref<RigidBody> ObjectMaker::Load(Velmora::ObjectType type) {
    ObjectPutter& putter = ObjectPutter::Instance();
    const Ref<SceneObject> shot = putter.PutObject(Velmora::SpawnerType::MapObject, type);
    if (!shot) {
        return {};
    }
    // Renew puts the template's local pose back, so the muzzle position has to be set after it.
    Renew(*shot, *putter.GetSpawner(type)->MyTemplate());
    shot->SetPosition(firingPosition->Position());
    Track(shot);
    return shot->GetComponent<RigidBody>();
}

void ObjectMaker::Track(Ref<SceneObject> shot) {
    // The pool may hand out an object still queued from an earlier flight. Dropping that entry,
    // with the dead and inactive ones, keeps each shot queued once and counts only those in play.
    std::erase_if(shots, [shot](const auto& earlier) { return !earlier || earlier == shot || !earlier->IsActive(); });
    shots.push_back(shot);
    if (std::ssize(shots) > maxShots) {
        // With maxShots at 60, the 61st shot in play switches off the oldest.
        shots.front()->SetActive(false);
        shots.pop_front();
    }
}

void ObjectMaker::RemoveAll(Velmora::ObjectType type) {
    const auto putter = ObjectPutter::Existing();
    if (putter && putter->HasSpawner(type)) {
        putter->GetSpawner(type)->RemoveAll();
    }
}

float ObjectMaker::Scatter() const {
    return DiceFor(*this).Range(-MaxScatter, MaxScatter);
}

void ObjectMaker::Lob(RigidBody& shot, float speed) const {
    // A forward axis of (0, 0, 1) and a scatter of 0.05 give the direction (0.05, 0, -1).
    const Engine::Vec3 direction = Engine::Axis::X * Scatter() - firingPosition->Forward();
    shot.AddForce(direction * speed, Engine::ForceMode::VelocityChange);
}

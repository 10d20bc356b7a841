/*
 * Puts a spy on a marker and sets him up from the marker's fields. `OnCreate` is the shared path:
 * `Spawn` picks the model, `Prepare` passes on the common settings, and `OnSpawn` lets a derived
 * point add its own, such as a target, a walk or a strength. `CanWatch` later hands the question
 * to the spy below, who shoots if he sees someone.
 */
#include "game/Parts/Enemies/SpyPoint.h"

#include "game/Effect/PutEffect.h"
#include "game/Parts/Enemies/Sniper.h"
#include "game/Parts/Enemies/WalkingSpy.h"

using Engine::Ref;
using Engine::SceneObject;
using Velmora::ObjectType;

void SpyPoint::Describe(Engine::Fields<SpyPoint>& fields) {
    fields.Add("isLeft", &SpyPoint::isLeft)
        .Add("hasHelmet", &SpyPoint::hasHelmet)
        .Add("aimType", &SpyPoint::aimType)
        .Add("shootStyle", &SpyPoint::shootStyle)
        .Add("playDance", &SpyPoint::playDance);
}

void SpyPoint::OnCreate() {
    const Ref<SceneObject> model = Spawn();
    if (!model) {
        return;
    }
    model->SetLocalRotation(Engine::NoRotation);
    if (isLeft) {
        // Turns the marker and the spy with it, so it has to precede `Prepare`, which seats the
        // helmet again.
        Owner().Rotate({0, 0, 180});
    }
    const auto spy = model->GetComponentBelow<Spy>();
    spy->Prepare(isLeft, hasHelmet, aimType, shootStyle);
    // Comes after `Prepare`, whose guard animation would otherwise replace the dance.
    if (playDance) {
        spy->PlayDance();
    }
    OnSpawn(*spy);
}

Ref<SceneObject> SpyPoint::Spawn() {
    return PutModel(ObjectType::SpyModel, Owner());
}

bool SpyPoint::CanWatch() const {
    const auto spy = GetComponentBelow<Spy>();
    return spy && spy->CanWatch();
}

void SniperPoint::Describe(Engine::Fields<SniperPoint>& fields) {
    fields.Include<SpyPoint>().Add("type", &SniperPoint::type).Add("directionTarget", &SniperPoint::directionTarget);
}

Ref<SceneObject> SniperPoint::Spawn() {
    return PutModel(ObjectType::SniperModel, Owner());
}

void SniperPoint::OnSpawn(Spy& spy) {
    // Throws `std::bad_cast` if the model carries another kind of spy.
    dynamic_cast<Sniper&>(spy).SetGunDirection(directionTarget);
}

void WalkingSpyPoint::Describe(Engine::Fields<WalkingSpyPoint>& fields) {
    fields.Include<SpyPoint>().Add("p1", &WalkingSpyPoint::p1).Add("p2", &WalkingSpyPoint::p2);
}

Ref<SceneObject> WalkingSpyPoint::Spawn() {
    return PutModel(ObjectType::WalkingSpyModel, Owner());
}

void WalkingSpyPoint::OnSpawn(Spy& spy) {
    // Both `p1` and `p2` must be set.
    dynamic_cast<WalkingSpy&>(spy).Walk(*p1, *p2);
}

void StrengthSpyPoint::Describe(Engine::Fields<StrengthSpyPoint>& fields) {
    fields.Include<SpyPoint>().Add("strengthPower", &StrengthSpyPoint::strengthPower);
}

void StrengthSpyPoint::OnSpawn(Spy& spy) {
    spy.SetStrengthPower(strengthPower);
}

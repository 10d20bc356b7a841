/*
 * Sends a shark after characters reported by its sensor or by a pool, whichever `Prepare`
 * subscribes to. Both callbacks pass through the same check on the current target to
 * `SwimToTarget`, which starts the `Swim` routine, and that closes in until it attacks. Touching a
 * character attacks at once, without any search. Apart from all this, each update lowers the shark
 * to the surface of the water it last entered.
 */
#include "game/Parts/Animals/Shark.h"

#include "engine/core/Time.h"
#include "engine/core/scene/Scene.h"
#include "engine/physics/Collision.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Animals/CharaSensor.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Water/WaterPoolModel.h"
#include "game/Parts/World.h"

using Engine::Vec3;

namespace {

// The shares of the way that it goes in a second.
constexpr float SinkEasing = 8;
constexpr float SwimEasing = 5;

// A squared distance, so the reach is about 0.39 units.
constexpr float SquaredReach = 0.15f;
constexpr float AttackFade = 0.1f;

} // namespace

void Shark::Prepare(SharkPoint::SearchType type) {
    if (type == SharkPoint::SearchType::Sensor) {
        const auto sensor = GetComponentBelow<CharaSensor>();
        sensor->onFoundAction.Subscribe(*this, [this](Engine::SceneObject& found) { FoundCallback(found); });
        sensor->Activate();
        return;
    }
    // While the camera slides, the scene still holds the stage before this one.
    const auto stage = GetComponentAbove<BaseStage>();
    const auto sea =
        stage ? stage->GetComponentBelow<WaterPoolModel>() : Engine::Scene::Instance().FindComponent<WaterPoolModel>();
    // With no pool to listen to, the shark still attacks whoever touches it.
    if (sea) {
        sea->onEnterAction.Subscribe(*this, [this](BaseCharactor& chara) { FoundCallback(chara); });
    }
}

void Shark::OnUpdate() {
    Vec3 position = Owner().Position();
    // Only ever lowers the shark; a rising surface does not lift it. From z = 3 over a surface at
    // 2, a frame of 0.02 s covers 0.16 of the gap and gives 2.84.
    if (poolModel && poolModel->SurfacePos().z < position.z) {
        position.z = Engine::Lerp(position.z, poolModel->SurfacePos().z, SinkEasing * Engine::Time::Delta());
        Owner().SetPosition(position);
    }
}

void Shark::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().HasTag(Tags::Sea)) {
        poolModel = other.GetComponent<WaterPoolModel>();
    }
}

void Shark::FoundCallback(Engine::SceneObject& found) {
    if (const auto chara = found.GetComponent<BaseCharactor>()) {
        FoundCallback(*chara);
    }
}

void Shark::FoundCallback(BaseCharactor& chara) {
    // A `PlayerCharactor` stays the target for good, while any other can be replaced by the next
    // find.
    if (!targetHuman.As<PlayerCharactor>()) {
        SwimToTarget(chara);
    }
}

void Shark::SwimToTarget(BaseCharactor& human) {
    // Unlike the bear's, this check holds for every target. It comes before `targetHuman` is set,
    // so a find that is refused leaves no trace.
    if (!CurrentStage()->IsPlayable()) {
        return;
    }
    targetHuman = human;
    if (targetHuman.As<PlayerCharactor>()) {
        CurrentStage()->Failed();
    }
    myState = State::Run;
    Face(Owner(), human.Owner().Position().x < Owner().Position().x);
    Velmora::Restart(*this, runningCor, Swim());
}

Engine::Routine Shark::Swim() {
    while (true) {
        co_await Engine::NextFrame{};
        if (!targetHuman) {
            co_return;
        }
        const Vec3 from = Owner().Position();
        const Vec3 target = targetHuman->Owner().Position();
        // Covers a share of what is left, so the shark slows as it nears: a frame of 0.02 s takes
        // a tenth of the gap. It is given its own y to keep its depth.
        Owner().SetPosition(Engine::Lerp(from, World::AtDepth(target, from.y), SwimEasing * Engine::Time::Delta()));
        // Measured to the target itself, so a difference in depth counts against the reach.
        const Vec3 gap = target - Owner().Position();
        if (glm::dot(gap, gap) < SquaredReach) {
            Attack(*targetHuman);
            co_return;
        }
    }
}

void Shark::OnCollisionEnter(const Engine::Collision& collision) {
    if (const auto chara = collision.Other().GetComponent<BaseCharactor>()) {
        // Stops the swim first, or it could reach its target and attack a second time.
        runningCor.Stop();
        Attack(*chara);
    }
}

void Shark::Attack(BaseCharactor& human) {
    animator->CrossFade("Attack", AttackFade);
    human.Knockdown(true);
}

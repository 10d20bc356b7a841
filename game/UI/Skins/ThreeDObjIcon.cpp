/*
 * Puts a replica of a skin's first model into its icon and chooses its pose by whether the skin is
 * unlocked.
 */
#include "game/UI/Skins/ThreeDObjIcon.h"

#include "engine/core/math/Random.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/UI/Skins/ReplicaChara.h"

namespace {

constexpr float CaughtChance = 0.3f;

} // namespace

void ThreeDObjIcon::Prepare(bool isUnlock, TapCallback onTapCallback, SkinGroup group, const SkinInfo& info) {
    ItemIcon::Prepare(isUnlock, std::move(onTapCallback), group, info);
    ShowObj();
}

void ThreeDObjIcon::UpdateUnlockState(bool isUnlock) {
    ItemIcon::UpdateUnlockState(isUnlock);
    CharactorModel& model = Replica().MyModel();
    model.BeSmileFace(0);
    // For a locked skin, a draw of 0.2 shows it caught and one of 0.5 has it dance. For an
    // unlocked one no number is drawn.
    if (!isUnlock && Engine::Random::Shared().Value() < CaughtChance) {
        model.BeCaught();
    } else {
        model.PlayDance();
    }
}

void ThreeDObjIcon::OnUnlock() {
    ItemIcon::OnUnlock();
    Replica().MyModel().PlayDance();
}

void ThreeDObjIcon::ShowObj() {
    Replica().BecomeNormal();
}

void ThreeDObjIcon::HideObj() {
    Replica().BecomeShadow();
}

ReplicaChara& ThreeDObjIcon::Replica() {
    // Made at first use from MySkinInfo(), so ItemIcon::Prepare() must have been given the skin
    // before.
    if (!myRepica) {
        myRepica = ReplicaChara::Make(MySkinInfo().skins.front(), *modelParent);
    }
    return *myRepica;
}

void ThreeDObjIcon::MoveToSide(float sign) {
    const Vec3 position = modelParent->Position();
    // Only the sign of the depth changes: 3 becomes -3 to show and 3 to hide, and repeating a call
    // moves nothing.
    modelParent->SetPosition({position.x, position.y, std::copysign(position.z, sign)});
}

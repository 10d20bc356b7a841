/*
 * Drives the figure's body and face by the names of animator states, and plays its blood effect.
 * Body and face have separate animators, so an expression can change without disturbing the pose.
 */
#include "game/Parts/Characters/CharactorModel.h"

#include "game/Common/Stages/BaseStage.h"
#include "game/Effect/PutEffect.h"

void CharactorModel::Describe(Engine::Fields<CharactorModel>& fields) {
    fields.Add("bodyAnimator", &CharactorModel::bodyAnimator)
        .Add("faceAnimator", &CharactorModel::faceAnimator)
        .Add("HeadTrans", &CharactorModel::headTrans)
        .Add("bloodEffect", &CharactorModel::bloodEffect);
}

void CharactorModel::PlayDance(int id) {
    // Ids other than 0 and 1 play the third dance.
    bodyAnimator->CrossFade(id == 0 ? "dance" : id == 1 ? "dance 2" : "dance 3", QuickFade);
}

int CharactorModel::RandomDance(const Engine::Component& part) {
    constexpr int DanceCount = 3;
    return DiceFor(part).Range(0, DanceCount);
}

void CharactorModel::BeSmileFace(float duration) {
    // Without a fade time the smile starts at once.
    if (duration > 0) {
        faceAnimator->CrossFade("emo_smile", duration);
    } else {
        faceAnimator->Play("emo_smile");
    }
}

void CharactorModel::PlayBloodEffect() {
    if (!bloodEffect) {
        bloodEffect = PutEffect(Velmora::ObjectType::BloodShowerEffect, headTrans);
        // No effect is kept in this case, so the next call tries again.
        if (!bloodEffect) {
            return;
        }
        // Only an effect made here is turned; one given by data keeps its pose.
        bloodEffect->Owner().SetLocalEulerAngles({0, -90, 90});
    }
    if (bloodEffect->Owner().IsActive()) {
        bloodEffect->Play();
    }
}

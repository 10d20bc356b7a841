#pragma once

#include "engine/animation/Animator.h"
#include "framework/Effect/BaseEffect.h"

/// A character's figure, and everything that it can act. A `duration` is that of the fade into the state.
class CharactorModel : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharactorModel>& fields);

    Engine::Ref<Engine::SceneObject> HeadTrans() const { return headTrans; }
    void SetHeadTrans(Engine::Ref<Engine::SceneObject> head) { headTrans = head; }

    void Lay(bool isRight) { bodyAnimator->Play(isRight ? "press_left" : "press_right"); }
    void Hang() { bodyAnimator->Play("balloon"); }
    void BeCaught() { bodyAnimator->Play("prison"); }
    void BeTargeted() { bodyAnimator->Play("hold_up"); }
    void Drowning() { bodyAnimator->Play("sinking"); }
    void DrowningInSurface() { bodyAnimator->Play("drowning"); }

    void BeCheering(bool isMirror) { bodyAnimator->CrossFade(isMirror ? "cheering_left" : "cheering", QuickFade); }
    void BeFunnyOnSurface() { bodyAnimator->CrossFade("swim_happy", QuickFade); }
    void StandUp(float duration) { bodyAnimator->CrossFade("Standing Up", duration); }
    void HandsUp(float duration) { bodyAnimator->CrossFade("Hands Up", duration); }
    void Knockdown(float duration) { bodyAnimator->CrossFade("down", duration); }
    void BeFunny(float duration) { bodyAnimator->CrossFade("funny", duration); }
    void PlayDance(int id);
    /// One of the dances, at random.
    void PlayDance() { PlayDance(RandomDance(*this)); }
    /// For the part that dances.
    static int RandomDance(const Engine::Component& part);

    void BeSmileFace(float duration);
    void BePainFullFace(float duration) { faceAnimator->CrossFade("emo_painfull", duration); }

    void PlayBloodEffect();

private:
    static constexpr float QuickFade = 0.1f;

    Engine::Ref<Engine::Animator> bodyAnimator;
    Engine::Ref<Engine::Animator> faceAnimator;
    Engine::Ref<Engine::SceneObject> headTrans;
    Engine::Ref<Velmora::BaseEffect> bloodEffect; ///< Made on first use when data gives none.
};

#pragma once

#include "engine/core/math/Curve.h"
#include "framework/Effect/BaseEffect.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/Characters/HumanPoint.h"

class BaseStage;
class CharactorModel;
class MultLanguageSprite;

/// Somebody to rescue. Reaching safety is reported to the stage, once; dying fails it.
class PlayerCharactor : public BaseCharactor {
public:
    using Situation = HumanPoint::Situation;
    enum class State { Help = 0, Rescued = 1 };

    static void Describe(Engine::Fields<PlayerCharactor>& fields);

    void Prepare(bool showFukidashi, bool facesRight, bool wearsHelmet, Situation startingSituation);

    State MyState() const { return myState; }
    bool IsDead() const { return isDead; }
    Engine::Ref<CharactorModel> MyModel() const { return myModel; }
    /// Whether the floor is more than `threshold` below the feet. With no floor below, false.
    bool IsAir(float threshold) const;

    /// Shows their joy, once.
    void PlayRescue();
    /// One of the dances, at random.
    void PlayDance();
    void PlayDance(int id) override;

    /// A cage has come over them.
    void Caught();
    /// They are out of the cage.
    void Escape();
    /// The weight is off them.
    void GameClear();
    void OnDeath() { Flatten(); }

    /// Unless forced, only while the stage is playable.
    void Knockdown(bool forced) override;
    void Burn() override;
    void BeStung() override;
    void OnLandGround() override;
    void BeDrowning() override;
    void EmergeFromWater() override;
    void CatchCallback(ConnectPoint& hole) override;
    void ReleseCallback() override;
    void RescueOnSurface() override;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void UpdateModel();
    /// Takes the pose of the starting situation.
    void UpdateState();
    void Sink();
    void StruggleAtSurface();
    Engine::Vec3 FrontPose() const;
    /// Turns to the camera with the helmet's joint undone, so that the hook holds them that way.
    void FaceTheFront();
    void SetGravity(bool on);
    void LetHookRide();

    void Rejoice();
    void Die(bool bleeds);
    void ReportRescue(Engine::Ref<BaseStage> stage);
    Engine::Routine ReportOnceStanding();
    Engine::Routine GetUp();

    Engine::Ref<Engine::SceneObject> fukidashi;       ///< The speech balloon.
    Engine::Ref<MultLanguageSprite> reverseFukidashi; ///< Its sprites for somebody who is mirrored.
    Engine::Curve wakeupCurve;

    bool isRight = false;
    Situation situation = Situation::Rock;
    State myState = State::Help;
    bool hasReported = false;
    bool isDead = false;
    Engine::Ref<CharactorModel> myModel;
    Engine::Ref<Velmora::BaseEffect> splashEffect;
};

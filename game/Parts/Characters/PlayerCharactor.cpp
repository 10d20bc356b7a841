/*
 * Poses a person for their starting situation, then turns what happens to them into a rescue
 * report or a death. Prepare has to run first: it creates the skin's figure, and nearly everything
 * else here drives that figure. Landing, leaving the water, escaping a cage and getting up each
 * lead to ReportRescue, mostly through a routine that waits a while. Knockdown, Burn and BeStung
 * lead to Die, which stops those routines before it starts its own. The flags isDead, myState and
 * hasReported keep late events from undoing an outcome.
 */
#include "game/Parts/Characters/PlayerCharactor.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Skin/SkinDataManager.h"
#include "game/Common/Language/MultLanguage.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Common/Tweens/LerpUtil.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Ref;
using Engine::Vec3;

namespace {

// Euler angles. Both stand upright: the first faces right, the second the camera.
constexpr Vec3 BasePose{0, 90, 90};
constexpr Vec3 StandPose{-90, 90, 90};
/// Faces the camera below a marker that has been turned over.
constexpr Vec3 MirroredStandPose{90, 90, 90};

// Heights of the feet above the floor.
constexpr float Dangling = 0.6f;
constexpr float Standing = 0.2f;

constexpr float MoodFade = 0.15f;
constexpr float QuickFade = 0.1f;
constexpr float EscapeSeconds = 0.3f;
constexpr float GameOverSeconds = 0.8f;
constexpr float SplashHeight = 0.9f;

/// Whether the body has come to rest with one foot on the very edge of a floor, and nothing below its middle.
bool IsPerched(const Engine::RigidBody& body) {
    constexpr float RestingSpeed = 0.05f;
    constexpr Vec3 Toes[]{{-0.25f, 0, Standing}, {0.25f, 0, Standing}};
    return glm::length(body.Velocity()) < RestingSpeed && std::ranges::any_of(Toes, [&body](Vec3 toe) {
               return World::FloorDistance(body.Position() + toe).value_or(World::CastRange) < 2 * Standing;
           });
}

} // namespace

void PlayerCharactor::Describe(Engine::Fields<PlayerCharactor>& fields) {
    fields.Include<BaseCharactor>()
        .Add("fukidashi", &PlayerCharactor::fukidashi)
        .Add("reverseFukidashi", &PlayerCharactor::reverseFukidashi)
        .Add("wakeupCurve", &PlayerCharactor::wakeupCurve);
}

// The figure comes first because the helmet needs its head, and UpdateState comes last because it
// reads the situation, the side and the helmet flag that are set in between.
void PlayerCharactor::Prepare(bool showFukidashi, bool facesRight, bool wearsHelmet, Situation startingSituation) {
    UpdateModel();
    if (helmet) {
        helmet->Prepare(
            Owner(), *myModel->HeadTrans(), [this](ConnectPoint& hole) { CatchCallback(hole); },
            [this] { ReleseCallback(); });
    }
    isRight = facesRight;
    situation = startingSituation;
    // The wish for a helmet counts only if there is one, so code that has checked hasHelmet may
    // use the helmet without another test.
    hasHelmet = wearsHelmet && helmet;
    fukidashi->SetActive(showFukidashi);
    Owner().SetEulerAngles(BasePose);
    if (isRight) {
        const auto balloon = fukidashi->GetComponentBelow<Engine::SpriteRenderer>();
        balloon->SetSprite(reverseFukidashi->GetSprite());
        balloon->SetFlipX(true);
    }
    if (helmet) {
        helmet->Owner().SetActive(hasHelmet);
    }
    UpdateState();
}

void PlayerCharactor::UpdateModel() {
    if (myModel) {
        Engine::Destroy(myModel->Owner());
    }
    myModel = SkinDataManager::Instance().MyCharaModel().Instantiate({Owner()})->GetComponent<CharactorModel>();
}

// Runs in Prepare and again whenever the hook loses its plug, so each case must bear repeating.
// Cases that break out get gravity at the end; those that return have settled the matter of
// gravity themselves.
void PlayerCharactor::UpdateState() {
    switch (situation) {
    case Situation::Rock:
        Owner().SetLocalEulerAngles(BasePose);
        myModel->Lay(isRight);
        // With no body there is nothing for gravity to pull down, and as a trigger the collider no
        // longer blocks what touches it.
        Engine::Destroy(GetComponent<Engine::RigidBody>());
        GetComponent<Engine::Collider>()->SetTrigger(true);
        return;
    case Situation::Air:
        // Close to the floor the present pose is kept, so that somebody let down gently does not
        // start hanging again.
        if (IsAir(Dangling)) {
            FaceTheFront();
            myModel->Hang();
        }
        break;
    case Situation::Ori:
        Owner().SetLocalEulerAngles(FrontPose());
        myModel->BeCaught();
        break;
    case Situation::Targeted:
        Owner().SetLocalEulerAngles(FrontPose());
        myModel->BeTargeted();
        break;
    case Situation::Drowning:
        Sink();
        return;
    case Situation::DrowningInSurface:
        StruggleAtSurface();
        return;
    case Situation::Cheering:
        Owner().SetLocalEulerAngles(FrontPose());
        myModel->BeSmileFace(0);
        if (hasHelmet && IsAir(Dangling)) {
            FaceTheFront();
            myModel->HandsUp(QuickFade);
        } else {
            myModel->BeCheering(false);
        }
        break;
    }
    SetGravity(true);
}

void PlayerCharactor::Sink() {
    FaceTheFront();
    myModel->Drowning();
    SetGravity(true);
}

// Gravity is off so that they stay at the surface instead of sinking. The splash is made on the
// first call and only replayed on later ones.
void PlayerCharactor::StruggleAtSurface() {
    FaceTheFront();
    myModel->DrowningInSurface();
    SetGravity(false);
    GetComponent<Engine::Collider>()->SetTrigger(true);
    if (!splashEffect) {
        splashEffect = PutEffect(Velmora::ObjectType::SplashEffect, Owner().Parent());
    }
    if (splashEffect) {
        splashEffect->PlayEffect(Owner().Position() + World::Up * SplashHeight, 0);
    }
}

Vec3 PlayerCharactor::FrontPose() const {
    return isRight ? MirroredStandPose : StandPose;
}

void PlayerCharactor::FaceTheFront() {
    if (hasHelmet) {
        helmet->Release();
    }
    Owner().SetLocalEulerAngles(FrontPose());
    if (hasHelmet) {
        helmet->ReJoint();
    }
}

void PlayerCharactor::SetGravity(bool on) {
    if (const auto body = GetComponent<Engine::RigidBody>()) {
        body->SetUseGravity(on);
    }
}

// A hook that holds a plug is still carrying the body, so it may ride on the helmet only once it
// is free.
void PlayerCharactor::LetHookRide() {
    if (hasHelmet && !helmet->IsConnecting()) {
        helmet->UpdateTrackingType(Helmet::TrackingType::Position);
    }
}

bool PlayerCharactor::IsAir(float threshold) const {
    constexpr float Radius = 0.05f;
    // Well above the feet: they sink into a platform by a hair, and a cast ignores what it starts inside.
    constexpr float Lift = 0.15f;
    const auto hit = Engine::Physics::SphereCast({Owner().Position() + World::Up * Lift, World::Down}, Radius,
                                                 World::CastRange, Engine::LayerMask::Of({Layers::Floor}));
    return hit && hit->distance - (Lift + Radius) > threshold;
}

void PlayerCharactor::PlayRescue() {
    // The exchange both tests and sets the state, so a second landing or a second way out of the
    // water does not start the animation over.
    if (std::exchange(myState, State::Rescued) != State::Rescued) {
        Rejoice();
    }
}

void PlayerCharactor::Rejoice() {
    fukidashi->SetActive(false);
    myModel->BeFunny(MoodFade);
    myModel->BeSmileFace(MoodFade);
}

void PlayerCharactor::PlayDance() {
    PlayDance(CharactorModel::RandomDance(*this));
}

void PlayerCharactor::PlayDance(int id) {
    // A chest or a windmill that was on its way when they died still celebrates.
    if (isDead) {
        return;
    }
    myModel->BeSmileFace(0);
    myModel->PlayDance(id);
}

void PlayerCharactor::Caught() {
    // The routine of somebody who has died is the one that brings the failure screen.
    if (isDead) {
        return;
    }
    // Drops a rescue that was still waiting to be reported, since the person is no longer out of
    // danger.
    StopAllRoutines();
    Owner().SetLocalEulerAngles(FrontPose());
    myModel->BeCaught();
}

void PlayerCharactor::Escape() {
    const Ref<BaseStage> stage = CurrentStage();
    if (stage->IsPlayable()) {
        Rejoice();
        // The stage is taken now, so the report goes to the one they escaped in. Dying or being
        // caged within these 0.3 seconds stops the routine and the report with it.
        Zandrix::DoAfterSeconds(*this, EscapeSeconds, [this, stage] { ReportRescue(stage); });
    }
}

void PlayerCharactor::GameClear() {
    fukidashi->SetActive(false);
    StartRoutine(GetUp());
}

Engine::Routine PlayerCharactor::GetUp() {
    constexpr float RiseSeconds = 0.37499997f;
    constexpr float SmileFade = 0.20833333f;
    constexpr float StepSeconds = 0.2f;
    constexpr Vec3 Settle{0, 0, -0.05f};
    constexpr Vec3 StepAside{-0.35f, 0, 0};

    myModel->StandUp(RiseSeconds);
    myModel->BeSmileFace(SmileFade);
    // Set directly, not through PlayRescue, whose animation would replace the one for standing up.
    // From here on PlayRescue does nothing.
    myState = State::Rescued;
    const Vec3 lying = Owner().Position();
    const Engine::Quat turn = Owner().Rotation();
    co_await LerpUtil::LerpByCurve(RiseSeconds, wakeupCurve, [&](float progress) {
        // The clamp keeps the body from settling by more than 0.05 even if the curve swings past
        // 1. The turn gets the curve's value as it is.
        Owner().SetPose(lying + Settle * Engine::Clamp01(progress),
                        Engine::Lerp(turn, Engine::FromEuler(StandPose), progress));
    });
    co_await Engine::Seconds{0.55f};

    myModel->HandsUp(StepSeconds);
    // Not awaited, so the step runs during the wait below. Every position is worked out from the
    // starting point, so the steps do not add up: half way through, the offset is -0.175.
    LerpUtil::StartLerp(*this, StepSeconds, [this, from = Owner().Position(), StepAside](float progress) {
        Owner().SetPosition(from + StepAside * progress);
    });
    co_await Engine::Seconds{static_cast<float>(ThisGameManager::GetInstance().ClearDelayMsec()) / 1000 + 0.4f};
    if (CurrentStage()->IsPlayable()) {
        ReportRescue(CurrentStage());
    }
}

void PlayerCharactor::Knockdown(bool forced) {
    if (forced || CurrentStage()->IsPlayable()) {
        Die(true);
    }
}

void PlayerCharactor::Burn() {
    if (CurrentStage()->IsPlayable()) {
        Die(false);
    }
}

void PlayerCharactor::BeStung() {
    // Read before the knockdown, which sets isDead. This way only the sting that kills flattens
    // the body, not one that hits somebody already dead.
    const bool wasStanding = !isDead;
    Knockdown(true);
    if (wasStanding) {
        OnDeath();
    }
}

void PlayerCharactor::Die(bool bleeds) {
    CurrentStage()->Failed();
    // Blow upon blow must not put the failure screen off, nor report the failure again.
    if (std::exchange(isDead, true)) {
        return;
    }
    // Has to come before the timer at the end, which it would otherwise stop too. It also ends any
    // routine that was about to report a rescue.
    StopAllRoutines();
    fukidashi->SetActive(false);
    myModel->BePainFullFace(MoodFade);
    myModel->Knockdown(QuickFade);
    if (bleeds) {
        myModel->PlayBloodEffect();
    }
    if (helmet) {
        helmet->Unfasten();
    }
    Zandrix::DoAfterSeconds(*this, GameOverSeconds, [] { ThisGameManager::GetInstance().GameOver(); });
}

void PlayerCharactor::OnCollisionEnter(const Engine::Collision& collision) {
    if (!isDrowning && myState != State::Rescued &&
        collision.collider.Owner().MyLayer() == Engine::Layer::Named(Layers::Floor)) {
        OnLandGround();
    }
}

// Only somebody who hung or was under water is saved by reaching the floor. The joy shows at once,
// but the report waits until they really stand.
void PlayerCharactor::OnLandGround() {
    if ((situation == Situation::Air || situation == Situation::Drowning) && CurrentStage()->IsPlayable()) {
        LetHookRide();
        PlayRescue();
        StartRoutine(ReportOnceStanding());
    }
}

// Looks again every 0.1 seconds, as the first touch may be a bounce. Somebody at rest on a ledge
// above a deeper floor still counts as in the air by IsAir, so IsPerched lets them through.
Engine::Routine PlayerCharactor::ReportOnceStanding() {
    const Ref<BaseStage> stage = CurrentStage();
    const auto body = GetComponent<Engine::RigidBody>();
    while (!stage->IsPlayable() || (IsAir(Standing) && !(body && IsPerched(*body)))) {
        co_await Engine::Seconds{0.1f};
    }
    // Tried again because the hook may still have held its plug at the landing, when the first
    // attempt would have changed nothing.
    LetHookRide();
    ReportRescue(stage);
}

// Several routes to safety can end here for one person, and the flag lets only the first reach the
// stage.
void PlayerCharactor::ReportRescue(Ref<BaseStage> stage) {
    if (!std::exchange(hasReported, true)) {
        stage->Rescued();
    }
}

void PlayerCharactor::BeDrowning() {
    if (situation == Situation::DrowningInSurface) {
        return;
    }
    BaseCharactor::BeDrowning();
    // Somebody hanging by a plug keeps that pose under water, and a dead one keeps theirs.
    if (!IsConnecting() && !isDead) {
        Sink();
    }
}

void PlayerCharactor::EmergeFromWater() {
    if (situation == Situation::DrowningInSurface || situation == Situation::Cheering) {
        return;
    }
    BaseCharactor::EmergeFromWater();
    // From just above the feet, which may have sunk into the floor by a hair.
    constexpr float Lift = 0.05f;
    const auto height = World::FloorDistance(Owner().Position() + World::Up * Lift);
    // Taking the lift off again gives the height above the floor: a measured 0.15 means feet 0.1
    // up, which is below 0.2 and counts as standing. Higher up, the landing on the floor takes
    // over.
    if (!IsConnecting() && height && *height - Lift < Standing && CurrentStage()->IsPlayable()) {
        LetHookRide();
        PlayRescue();
        StartRoutine(ReportOnceStanding());
    }
}

// Takes the starting situation's pose again now that nothing holds them up. The dead stay as they
// fell.
void PlayerCharactor::ReleseCallback() {
    if (!isDead) {
        UpdateState();
    }
}

void PlayerCharactor::CatchCallback(ConnectPoint& /*hole*/) {
    if (isDead) {
        return;
    }
    FaceTheFront();
    // The hook must hold the body, not ride on the helmet, before somebody who cheers can hang
    // from it.
    if (situation == Situation::Cheering && hasHelmet) {
        helmet->UpdateTrackingType(Helmet::TrackingType::Joint);
    }
    myModel->Hang();
}

// Reports straight away, without waiting for firm ground, because this rescue happens on the
// water.
void PlayerCharactor::RescueOnSurface() {
    if (!CurrentStage()->IsPlayable()) {
        return;
    }
    fukidashi->SetActive(false);
    myModel->BeFunnyOnSurface();
    myModel->BeSmileFace(0);
    myState = State::Rescued;
    ReportRescue(CurrentStage());
    if (splashEffect) {
        splashEffect->Stop();
    }
}

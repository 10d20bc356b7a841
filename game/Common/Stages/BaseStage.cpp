/*
 * Carries a stage from set-up to clear or failure. PrepareAs counts the people to save and dresses
 * the environment; Rescued lowers that count, and the last rescue leads to OnLevelClear, which
 * pays the coins and reports to the game manager or, in the middle of a group, to the stage
 * manager. Rescues during a failure are held back until Playable replays them. Touches are relayed
 * to the gimmicks collected in OnCreate.
 */
#include "game/Common/Stages/BaseStage.h"

#include "game/Common/Environment/Background.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Enemies/SpyPoint.h"
#include "game/Parts/Gears/Rotator.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float RunOnSeconds = 2;

} // namespace

Engine::Random& DiceFor(const Engine::Component& part) {
    const Engine::Ref<BaseStage> stage = part.GetComponentAbove<BaseStage>(Engine::Search::All);
    // A part that stands under no stage draws from the shared generator instead.
    return stage ? stage->Dice() : Engine::Random::Shared();
}

void BaseStage::Describe(Engine::Fields<BaseStage>& fields) {
    fields.Add("isEraseGround", &BaseStage::isEraseGround)
        .Add("spyPoint", &BaseStage::spyPoint)
        .Add("scale", &BaseStage::scale)
        .Add("humanCount", &BaseStage::humanCount);
}

void BaseStage::OnCreate() {
    gimmickList = GetComponentsBelow<BaseGimmick>();
}

void BaseStage::PrepareAs(bool isBonusStage) {
    humans = GetComponentsBelow<HumanPoint>();
    // Human points found in the stage override the count from its data; without any, that number
    // stands.
    if (!humans.empty()) {
        humanCount = static_cast<int>(humans.size());
    }
    StageEnviroment& environment = ThisStageManager::GetInstance().MyStageEnviroment();
    environment.UpdateScale(scale, isBonusStage);
    if (isEraseGround) {
        // Has to follow UpdateScale, which selects the box and, by painting it, brings the erased
        // piece back.
        environment.CurrentBackground().EraseGround();
    }
}

void BaseStage::Rescued() {
    if (CountRescue()) {
        OnLevelClear();
    }
}

void BaseStage::Failed() {
    // Once the clear is taken, a late failure changes nothing.
    if (!isClearTaken) {
        currentState = State::LevelFailed;
    }
}

void BaseStage::Playable() {
    if (isClearTaken) {
        return;
    }
    currentState = State::Playable;
    // The state is Playable by now, so CountRescue counts these instead of holding them again.
    // With two people left and two rescues held, the count goes 2, 1, 0 and the stage clears here.
    for (int held = std::exchange(heldRescues, 0); held > 0; --held) {
        Rescued();
    }
}

bool BaseStage::CountRescue() {
    // The machine runs on behind the failure screen, and may still reach its goal.
    if (IsFailed()) {
        ++heldRescues;
        return false;
    }
    // The order of the tests matters: a count already at zero returns before the decrement and
    // cannot go negative. With three people the calls leave 2, 1 and 0, and only the third gets as
    // far as asking whether the spy point is watching.
    if (humanCount == 0 || --humanCount > 0 || IsWatched()) {
        return false;
    }
    currentState = State::LevelClear;
    for (const auto& human : humans) {
        if (const auto person = human->MyHuman()) {
            person->PlayRescue();
        }
    }
    Zandrix::DoAfterSeconds(*this, RunOnSeconds, [this] { StopRotators(); });
    return true;
}

bool BaseStage::IsWatched() {
    return spyPoint && spyPoint->CanWatch();
}

void BaseStage::OnLevelClear() {
    // Pays and reports once, however often the clear is reached.
    if (std::exchange(hasPaid, true)) {
        return;
    }
    currentState = State::LevelClear;
    ThisStageManager& manager = ThisStageManager::GetInstance();
    manager.Earn(earnCoinAmount);
    if (isLastStage) {
        ThisGameManager::GetInstance().LevelClear();
    } else {
        // Its success is reported and the group moves on, so nothing can fail it now.
        TakeClear();
        manager.OnClearMiddleStage();
    }
}

// Before the clear, coins are saved up for OnLevelClear to pay in one sum. Afterwards they go
// straight to the manager, except on a last stage that has already paid, where they are dropped.
void BaseStage::GetCoin(int amount) {
    if (!IsLevelClear()) {
        earnCoinAmount += amount;
    } else if (!hasPaid || !isLastStage) {
        ThisStageManager::GetInstance().Earn(amount);
    }
}

void BaseStage::OnUserPlaying() {
    onHangAction.Raise();
    for (const auto& gimmick : gimmickList) {
        // The list dates from OnCreate, so entries that have become null since then are passed
        // over.
        if (gimmick) {
            gimmick->OnUserPlaying();
        }
    }
}

void BaseStage::OnUserUnPlaying() {
    onReleaseAction.Raise();
    for (const auto& gimmick : gimmickList) {
        if (gimmick) {
            gimmick->OnUserUnPlaying();
        }
    }
}

void BaseStage::StopRotators() {
    // Searched for at the moment of stopping, so rotators added during play are included.
    for (const auto& rotator : GetComponentsBelow<Rotator>()) {
        rotator->Stop();
    }
}

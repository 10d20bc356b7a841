#pragma once

#include "engine/core/App.h"
#include "engine/core/Event.h"
#include "engine/core/math/Random.h"
#include "game/Common/Environment/StageEnviroment.h"

class BaseGimmick;
class HumanPoint;
class SpyPoint;

/// One puzzle, on the top object of its template. It counts who is still to be rescued, and the last rescue clears it.
class BaseStage : public Engine::Component {
public:
    enum class State { Playable = 0, LevelClear = 1, LevelFailed = 2 };

    static void Describe(Engine::Fields<BaseStage>& fields);

    bool IsPlayable() const { return currentState == State::Playable; }
    bool IsLevelClear() const { return currentState == State::LevelClear; }
    bool IsFailed() const { return currentState == State::LevelFailed; }
    StageEnviroment::Scale MyScale() const { return scale; }
    /// False for every stage of a group but the last.
    bool IsLastStage() const { return isLastStage; }
    void SetIsLastStage(bool last) { isLastStage = last; }
    /// What the stage pays, with the coins picked up so far.
    int EarnCoinAmount() const { return earnCoinAmount; }
    /// Whether its clear has put its coins into the level's total.
    bool HasPaid() const { return hasPaid; }
    /// Whether its clear is final: the player has taken it on the level-clear screen, or it is a stage in the middle of
    /// a group that has paid.
    bool IsClearTaken() const { return isClearTaken; }
    /// What its parts leave to chance. Each stage starts from the same seed, so a retry or the slide from the stage
    /// before meets the same numbers as a fresh launch.
    Engine::Random& Dice() { return dice; }

    // From the stage manager.
    virtual void Prepare() { PrepareAs(false); }
    /// The camera has arrived.
    virtual void StartStage() {}
    virtual void Deactivate() { Engine::Destroy(Owner()); }

    // From the parts.
    /// One person is safe, or one goal is reached.
    virtual void Rescued();
    /// The part that reports this also calls `GameOver`, when it sees fit. Once the clear is taken, nothing fails the
    /// stage.
    void Failed();
    /// Undoes a failure. The rescues reported meanwhile count now.
    void Playable();
    /// Coins picked up: the stage's own until it clears, then straight into the level's total. None count once a last
    /// stage has paid, since the level-clear screen then shows and pays the total as it found it; in a group the next
    /// level's total would take them.
    void GetCoin(int amount);

    // From the player: a drag has begun, or ended.
    void OnUserPlaying();
    void OnUserUnPlaying();

    /// Pays the coins into the level's total and moves the game on; only the first call counts.
    void OnLevelClear();
    void LevelClearOnForce() { OnLevelClear(); }
    /// The clear is final: the player has chosen on the level-clear screen how to take the coins, or the group has
    /// moved on.
    void TakeClear() { isClearTaken = true; }

    Engine::Event<> onHangAction;
    Engine::Event<> onReleaseAction;

protected:
    void OnCreate() override;
    void PrepareAs(bool isBonusStage);
    /// Counts a rescue; true when it was the one that clears the stage.
    bool CountRescue();
    /// Whether an enemy can still see somebody, which keeps the last rescue from clearing the stage.
    virtual bool IsWatched();

    int humanCount = 0; ///< Rescues still needed. Data sets it only for a stage with no people.

private:
    void StopRotators();

    bool isEraseGround = false;
    Engine::Ref<SpyPoint> spyPoint; ///< Whose spy, if any, looks round when the last person is safe.
    StageEnviroment::Scale scale = StageEnviroment::Scale::Default;
    int earnCoinAmount = 30;

    /// Beside the app's seed, so as not to repeat its numbers.
    Engine::Random dice{Engine::CurrentDevice().RandomSeed() + 1};
    State currentState = State::Playable;
    bool isLastStage = true;
    bool hasPaid = false;
    bool isClearTaken = false;
    int heldRescues = 0; ///< Reported while it was failed.
    std::vector<Engine::Ref<HumanPoint>> humans;
    std::vector<Engine::Ref<BaseGimmick>> gimmickList;
};

/// The dice of the stage that the part stands on, or the app's for a part on no stage, as on a screen.
Engine::Random& DiceFor(const Engine::Component& part);

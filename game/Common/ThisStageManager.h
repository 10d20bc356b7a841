#pragma once

#include "framework/Common/StageManager.h"
#include "framework/Effect/BaseEffect.h"
#include "game/Common/Stages/LevelTable.h"

class CameraSlider;
class FirstTapWatcher;
class SkipButton;
class StageProgressBar;

/// Builds the stages from the level tables, one to a level or in groups, and keeps the coins that the level has earned.
class ThisStageManager : public Velmora::StageManager {
public:
    static constexpr std::string_view Key = "CurrentGroupId";

    static void Describe(Engine::Fields<ThisStageManager>& fields);
    static ThisStageManager& GetInstance() { return dynamic_cast<ThisStageManager&>(Instance()); }

    StageEnviroment& MyStageEnviroment() const { return *stageEnviroment; }
    /// Empty while the skin viewer is open.
    Engine::Ref<BaseStage> CurrentStage() const { return currentStage; }
    /// Only ever true in single play.
    bool IsBonusStage() const { return isBonusStage; }
    /// Whether the player is still in the first pass through the table.
    bool IsFirstAppearance() const;
    int CurrentGroupId() const { return currentGroupId; }
    const GroupLevelInfo* TargetGroupInfo() const { return targetGroupInfo; }
    /// Of the stage of the group that is due, built or not.
    StageEnviroment::Scale GroupStageScale() const;

    int TotalEarnCoinAmount() const { return totalEarnCoinAmount; }
    void Earn(int amount) { totalEarnCoinAmount += amount; }
    void ResetCoinAmount() { totalEarnCoinAmount = coinsBeforeStage = 0; }

    /// Builds the first stage of the run.
    void Prepare();
    /// Builds afresh the stage that is due, and starts it; in a group on its way to the next stage, the slide does
    /// that.
    void NextStage();
    // In grouped play these slide to the first stage of another group.
    void NextLevel();
    void PrevLevel();
    void Retry();
    /// Takes the stage away.
    void Pause();

    void OnClearMiddleStage();
    void OnClearLastStage();

private:
    /// Finds the place in the grouped table at which the player left off.
    void Init();
    void MakeStage(const BaseLevelInfo& info);
    void MakeStage(int id);
    void EnterGroup(int groupId, const GroupLevelInfo& group, int stageId);
    void NextStageOfGroup();

    Engine::Ref<StageEnviroment> stageEnviroment;
    Engine::Asset<LevelTable> tableOp0;
    Engine::Asset<GroupingLevelTable> groupingTableOp1;
    Engine::Asset<GroupingLevelTable> groupingTableOp2;
    Engine::Ref<CameraSlider> cameraSlider;
    Engine::Ref<Velmora::BaseEffect> confettiEffect;
    Engine::Ref<SkipButton> skipButton;
    Engine::Ref<StageProgressBar> stageProgressBar;
    Engine::Ref<FirstTapWatcher> firstTapWatcher;

    Engine::Asset<BaseLevelTable> table;
    Engine::Asset<GroupingLevelTable> groupingLevelTable;
    bool stageIsGrouping = false;
    Engine::Ref<BaseStage> currentStage;
    bool isBonusStage = false;
    const GroupLevelInfo* targetGroupInfo = nullptr; ///< In `groupingLevelTable`.
    int currentGroupId = 0;
    int currentStageId = 0; ///< Within the group.
    int totalEarnCoinAmount = 0;
    /// The coins of the stages of the group before the one that is due.
    int coinsBeforeStage = 0;
    /// From a clear that moves the group on until the slide takes the old stage away.
    bool isStageSwapDue = false;
};

/// The stage being played, as the parts ask for it.
inline Engine::Ref<BaseStage> CurrentStage() {
    return ThisStageManager::GetInstance().CurrentStage();
}

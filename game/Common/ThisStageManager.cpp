/*
 * Keeps one stage built at a time, chosen by the level counter in single play and by
 * `currentGroupId` and `currentStageId` in a group. Clearing a middle stage advances the stage id
 * at once, but the old stage stays until the slide's `onBlind` removes it and builds the next,
 * which `onFinish` then starts. `isStageSwapDue` covers that gap and holds `NextStage` off.
 * `Prepare` has to run first, since it picks the table that the rest reads.
 */
#include "game/Common/ThisStageManager.h"

#include "framework/Common/LevelManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "game/Common/Environment/CameraSlider.h"
#include "game/Common/Stages/BonusStage.h"
#include "game/Common/ThisGameManager.h"
#include "game/UI/Play/FirstTapWatcher.h"
#include "game/UI/Play/SkipButton.h"
#include "game/UI/Play/StageProgressBar.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Storages/EncryptedPrefs.h"

namespace EncryptedPrefs = Zandrix::IOUtility::EncryptedPrefs;

namespace {

constexpr float CelebrationSeconds = 1;
constexpr int SlideDistance = 6;
constexpr float SlideSeconds = 0.5f;

int CurrentLevel() {
    return Velmora::LevelManager::Instance().CurrentLevel();
}

bool IsSkinViewerOpen() {
    return Velmora::PanelSwitcher::Instance().GetPanel(PanelType::SkinViewer)->IsActive();
}

} // namespace

void ThisStageManager::Describe(Engine::Fields<ThisStageManager>& fields) {
    fields.Add("MyStageEnviroment", &ThisStageManager::stageEnviroment)
        .Add("tableOp0", &ThisStageManager::tableOp0)
        .Add("groupingTableOp1", &ThisStageManager::groupingTableOp1)
        .Add("groupingTableOp2", &ThisStageManager::groupingTableOp2)
        .Add("cameraSlider", &ThisStageManager::cameraSlider)
        .Add("confettiEffect", &ThisStageManager::confettiEffect)
        .Add("skipButton", &ThisStageManager::skipButton)
        .Add("stageProgressBar", &ThisStageManager::stageProgressBar)
        .Add("firstTapWatcher", &ThisStageManager::firstTapWatcher);
}

bool ThisStageManager::IsFirstAppearance() const {
    // Group ids count on from pass to pass, so with 10 groups the ids 0 to 9 are the first pass
    // and 10 begins the second.
    return stageIsGrouping ? currentGroupId < groupingLevelTable->MaxLevel() : CurrentLevel() < table->MaxLevel();
}

void ThisStageManager::Prepare() {
    const int pattern = ThisGameManager::GetInstance().GroupingStagePattern();
    stageIsGrouping = pattern > 0;
    if (stageIsGrouping) {
        groupingLevelTable = pattern == 2 ? groupingTableOp2 : groupingTableOp1;
        Init();
    } else {
        table = tableOp0;
    }
    // Relies on the choice above: the single table, or the group and stage id that `Init` has set.
    NextStage();
}

void ThisStageManager::Init() {
    // The stored id does not decide the place, which comes from the level counter. It only lets
    // `EnterGroup` see whether the id has changed and needs saving.
    currentGroupId = EncryptedPrefs::LoadEncryptedInt(Key);
    const auto [group, groupId, cleared] = groupingLevelTable->GetFirstGroup();
    stageEnviroment->EnableGroupingMode();
    EnterGroup(groupId, group, cleared);
}

void ThisStageManager::EnterGroup(int groupId, const GroupLevelInfo& group, int stageId) {
    if (std::exchange(currentGroupId, groupId) != groupId) {
        EncryptedPrefs::SaveEncryptedInt(Key, groupId);
    }
    targetGroupInfo = &group;
    currentStageId = stageId;
    stageProgressBar->Activate();
    stageProgressBar->PrepareProgress(group.StageCount(), stageId);
}

void ThisStageManager::NextStage() {
    // The slide that is on its way builds the next stage of the group, and the coins stay with the stages that paid.
    if (isStageSwapDue) {
        return;
    }
    Pause();
    if (stageIsGrouping) {
        // Takes back what this stage may have paid already. If earlier stages paid 60 and this one
        // 30, playing it again starts from 60, not 90.
        totalEarnCoinAmount = coinsBeforeStage;
        MakeStage(currentStageId);
    } else {
        const int level = CurrentLevel();
        // With 5 entries, levels 0 to 4 play entries 0 to 4. After that entry 0 is left out: level
        // 5 gives 5 % 4 + 1 = 2, and level 8 gives 1.
        MakeStage(*(IsFirstAppearance() ? table->GetTargetLevelInfo(level) : table->GetLevelInfo(level)));
        ResetCoinAmount();
    }
    currentStage->StartStage();
}

StageEnviroment::Scale ThisStageManager::GroupStageScale() const {
    return targetGroupInfo->GetStage(currentStageId)->MyScale();
}

void ThisStageManager::MakeStage(const BaseLevelInfo& info) {
    const StageTemplate stage = info.GetStage(0);
    // Derived kinds such as `ChestBoxStage` pass this cast as well.
    isBonusStage = dynamic_cast<const BonusStage*>(&*stage) != nullptr;
    currentStage = stage.Instantiate();
    currentStage->Prepare();
}

void ThisStageManager::MakeStage(int id) {
    const Engine::Placement atOrigin{.position = Engine::Vec3{0}};
    currentStage = targetGroupInfo->GetStage(id).Instantiate(id > 0 ? atOrigin : Engine::Placement{});
    currentStage->Prepare();
    // The flag starts out true, so the earlier stages need it lowered: in a group of 3, ids 0 and
    // 1.
    currentStage->SetIsLastStage(id == targetGroupInfo->StageCount() - 1);
}

void ThisStageManager::NextLevel() {
    EnterGroup(currentGroupId + 1, groupingLevelTable->GetTargetGroup(currentGroupId + 1), 0);
    NextStageOfGroup();
    // Clears both coin counts, so the coins of the finished group do not become the base of the
    // new one.
    ResetCoinAmount();
}

void ThisStageManager::PrevLevel() {
    // Going back from group 0 starts group 0 again.
    const int groupId = std::max(currentGroupId - 1, 0);
    EnterGroup(groupId, groupingLevelTable->GetTargetGroup(groupId), 0);
    NextStageOfGroup();
}

void ThisStageManager::Retry() {
    NextStage();
    Velmora::PanelSwitcher::Instance().ShowEvent(PanelType::Title);
}

void ThisStageManager::Pause() {
    // The reference is emptied before the stage is told to go, so a second call finds nothing to
    // do.
    if (const auto stage = std::exchange(currentStage, {})) {
        stage->Deactivate();
    }
}

void ThisStageManager::OnClearMiddleStage() {
    ThisGameManager::GetInstance().StageClear();
    // The bar gets the id of the cleared stage, and only then does the id move on. `currentStage`
    // is still the old stage at this point.
    stageProgressBar->OnClear(currentStageId++);
    // Set before the celebration, so that a `NextStage` during that second does not build the new
    // stage early.
    isStageSwapDue = true;
    confettiEffect->Play();
    Zandrix::DoAfterSeconds(*this, CelebrationSeconds, [this] { NextStageOfGroup(); });
}

void ThisStageManager::OnClearLastStage() {
    stageProgressBar->OnClear(currentStageId);
    confettiEffect->Play();
}

void ThisStageManager::NextStageOfGroup() {
    // Already set after a middle stage, but `NextLevel` and `PrevLevel` come here without it.
    isStageSwapDue = true;
    const auto onBlind = [this] {
        Pause();
        // From here `NextStage` may build again, which closing the skin viewer depends on.
        isStageSwapDue = false;
        // Fixes the coins paid so far as the amount that a retry of the new stage returns to.
        coinsBeforeStage = totalEarnCoinAmount;
        // Nothing plays behind the skin viewer: closing it builds the stage.
        if (!IsSkinViewerOpen()) {
            MakeStage(currentStageId);
        }
        skipButton->ResetCountdown();
    };
    const auto onFinish = [this] {
        // The skin viewer can be opened while the camera is on its way; closing it starts the stage afresh.
        if (!IsSkinViewerOpen()) {
            currentStage->StartStage();
            firstTapWatcher->Activate();
        }
    };
    cameraSlider->Slide(SlideDistance, SlideSeconds, onBlind, onFinish);
}

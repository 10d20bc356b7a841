/*
 * Waits behind the loading window for the remote values, then sets up the ads and the stages and
 * opens the title screen. From there it switches panels on play, failure and clear, and leaves the
 * building of stages to `ThisStageManager`. The level counter ties the two together: success is
 * reported under its current value before it moves, and single play builds whichever stage it
 * points to. In grouped play it counts stages, not groups.
 */
#include "game/Common/ThisGameManager.h"

#include "framework/Ads/VelmoraAdManager.h"
#include "framework/Common/LevelManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "game/Common/Environment/LightSwitcher.h"
#include "game/Common/Player.h"
#include "game/Common/ThisStageManager.h"
#include "game/UI/Clear/LevelClearPanel.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"
#include "sdk/StageSystem/StageScoreManager.h"

using Velmora::LevelManager;
using Zandrix::RemoteConfig::RemoteConfigManager;
using Zandrix::StageSystem::StageScoreManager;

void ThisGameManager::Describe(Engine::Fields<ThisGameManager>& fields) {
    fields.Include<GameManager>()
        .Add("player", &ThisGameManager::player)
        .Add("MyLightSwitcher", &ThisGameManager::lightSwitcher)
        .Add("loadingWindow", &ThisGameManager::loadingWindow)
        .Add("levelClearPanel", &ThisGameManager::levelClearPanel);
}

void ThisGameManager::OnStart() {
    loadingWindow->SetActive(true);
    // The values have to be read first, because `PrepareGame` passes the ad times and the grouping
    // pattern on to others.
    const auto onSuccess = [this] {
        ReadRemoteValues();
        PrepareGame();
    };
    // A failed fetch still starts the game, on the values the fields already hold.
    const auto onFailure = [this](RemoteConfigManager::Error) { PrepareGame(); };
    RemoteConfigManager::Instance().AddFetchedForABTestEventListener(Engine::Tied(*this, onSuccess),
                                                                     Engine::Tied(*this, onFailure));
}

void ThisGameManager::ReadRemoteValues() {
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    adIntervalSec = remote.GetInt("ad_interval_sec", adIntervalSec);
    adDelayInstallSec = remote.GetInt("ad_delay_install_sec", adDelayInstallSec);
    clearDelayMsec = remote.GetInt("clear_delay_msec", clearDelayMsec);
    stagePattern = remote.GetInt("stage_pattern", stagePattern);
    groupingStagePattern = remote.GetInt("grouping_stage_pattern", groupingStagePattern);
    showDialogBeforeInterstitial = remote.GetBool("show_dialog_before_iv", showDialogBeforeInterstitial);
    showAdMiddleStage = remote.GetBool("show_ad_middle_stage", showAdMiddleStage);
}

void ThisGameManager::PrepareGame() {
    VelmoraAdManager::Instance().Init(static_cast<float>(adIntervalSec), static_cast<float>(adDelayInstallSec),
                                      groupingStagePattern);
    loadingWindow->SetActive(false);
    levelClearPanel->SetStageIsGrouping(StageIsGrouping());
    ThisStageManager::GetInstance().Prepare();
    panelSwitcher->SwitchEvent(PanelType::Title);
}

void ThisGameManager::StartGame() {
    panelSwitcher->HideEvent(PanelType::Title);
    panelSwitcher->ShowEvent(PanelType::Game);
    // Lowered here and raised only by `ReportSuccess`, so starting again after a failure does not
    // report a second start for the same stage.
    if (std::exchange(sendStartEvent, false)) {
        StageScoreManager::Default().StartStage(LevelManager::Instance().CurrentLevel());
    }
}

void ThisGameManager::GameOver() {
    // One try fails once, however many come to harm in it; and a clear that the player has taken stays a clear, though
    // the stage runs on behind the screens that follow it.
    const auto stage = CurrentStage();
    if ((stage && stage->IsClearTaken()) || panelSwitcher->GetPanel(PanelType::Continue)->IsActive()) {
        return;
    }
    StageScoreManager::Default().Fail(LevelManager::Instance().CurrentLevel());
    panelSwitcher->SwitchEvent(PanelType::Continue);
}

void ThisGameManager::Retry() {
    // The play screen stays up for a moment after a win, by which time the game has moved on to the next stage.
    if (const auto stage = CurrentStage();
        stage && stage->IsLevelClear() && panelSwitcher->GetPanel(PanelType::Game)->IsActive()) {
        return;
    }
    player->Refresh();
    ThisStageManager::GetInstance().Retry();
    panelSwitcher->SwitchEvent(PanelType::Game);
}

void ThisGameManager::LevelClear() {
    panelSwitcher->SwitchEvent(PanelType::LevelClear);
    // The counter still stands at the cleared level here; it goes up later, in `ShowNextLevel`.
    ReportSuccess();
    if (StageIsGrouping()) {
        ThisStageManager::GetInstance().OnClearLastStage();
    }
}

void ThisGameManager::ShowNextLevel() {
    // Has to come before the stage is built, since `NextStage` reads the counter in single play.
    // `NextLevel` goes by the group id instead.
    LevelManager::Instance().Increase();
    ThisStageManager& stages = ThisStageManager::GetInstance();
    StageIsGrouping() ? stages.NextLevel() : stages.NextStage();
    panelSwitcher->SwitchEvent(PanelType::Title);
}

void ThisGameManager::StageClear() {
    // Reported before the counter moves: clearing level 7 reports 7 and leaves the counter at 8.
    // The other way round, the success would go to the level not yet played.
    ReportSuccess();
    LevelManager::Instance().Increase();
}

void ThisGameManager::SkipLevel() {
    // In a group the skip counts as an ordinary clear, so the stage pays its coins and the group
    // moves on by the usual path. Single play goes straight to the next level without the
    // level-clear screen.
    if (StageIsGrouping()) {
        CurrentStage()->OnLevelClear();
        return;
    }
    ReportSuccess();
    player->Refresh();
    ShowNextLevel();
}

void ThisGameManager::ShowPrevLevel() {
    panelSwitcher->SwitchEvent(PanelType::Game);
    LevelManager::Instance().Decrease();
    ThisStageManager& stages = ThisStageManager::GetInstance();
    // `NextStage` serves for going back too, because it builds the level that the counter, lowered
    // just above, now gives.
    StageIsGrouping() ? stages.PrevLevel() : stages.NextStage();
}

void ThisGameManager::ReportSuccess() {
    StageScoreManager::Default().Success(LevelManager::Instance().CurrentLevel());
    sendStartEvent = true;
}

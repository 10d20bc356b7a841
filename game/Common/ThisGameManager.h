#pragma once

#include "framework/Common/GameManager.h"

class LevelClearPanel;
class LightSwitcher;
class Player;

/// Leads from screen to screen, reports each start, success and failure, and keeps the values that remote
/// configuration tunes. The game begins when that has answered, or has failed to.
class ThisGameManager : public Velmora::GameManager {
public:
    static void Describe(Engine::Fields<ThisGameManager>& fields);
    static ThisGameManager& GetInstance() { return dynamic_cast<ThisGameManager&>(Instance()); }

    Player& MyPlayer() const { return *player; }
    LightSwitcher& MyLightSwitcher() const { return *lightSwitcher; }

    int AdIntervalSec() const { return adIntervalSec; }
    int AdDelayInstallSec() const { return adDelayInstallSec; }
    /// Added to the time that somebody freed from a weight takes to report.
    int ClearDelayMsec() const { return clearDelayMsec; }
    int StagePattern() const { return stagePattern; }
    /// 0 or less: the single table; 2: the second grouped table; any other: the first.
    int GroupingStagePattern() const { return groupingStagePattern; }
    bool StageIsGrouping() const { return groupingStagePattern > 0; }
    bool ShowDialogBeforeInterstitial() const { return showDialogBeforeInterstitial; }
    bool ShowAdMiddleStage() const { return showAdMiddleStage; }

    void PrepareGame() override;
    /// The first tap.
    void StartGame() override;
    void GameOver() override;
    void Retry() override;
    /// The last or only stage of a level is cleared.
    void LevelClear() override;
    void ShowNextLevel() override;

    /// A stage in the middle of a group is cleared.
    void StageClear();
    /// The video of the skip button has paid.
    void SkipLevel();
    void ShowPrevLevel();

private:
    void OnStart() override;
    void ReadRemoteValues();
    void ReportSuccess();

    Engine::Ref<Player> player;
    Engine::Ref<LightSwitcher> lightSwitcher;
    Engine::Ref<Engine::SceneObject> loadingWindow;
    Engine::Ref<LevelClearPanel> levelClearPanel;

    int adIntervalSec = 15;
    int adDelayInstallSec = 20;
    int clearDelayMsec = 0;
    int stagePattern = 0;
    int groupingStagePattern = 1;
    bool showDialogBeforeInterstitial = false;
    bool showAdMiddleStage = true;

    bool sendStartEvent = true; ///< The start of this stage has yet to be reported.
};

/*
 * Makes the UI component types known to the engine's class registry in a single call. The types
 * are passed as template arguments, so their headers are included here.
 */
#include "game/UI/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/UI/Buttons/AppealButton.h"
#include "game/UI/Buttons/RewardButton.h"
#include "game/UI/Caption.h"
#include "game/UI/Clear/LevelClearPanel.h"
#include "game/UI/Clear/LevelCompleteText.h"
#include "game/UI/Clear/ProgressBar.h"
#include "game/UI/Play/FirstTapWatcher.h"
#include "game/UI/Play/HelpImage.h"
#include "game/UI/Play/LevelFailedPanel.h"
#include "game/UI/Play/LevelText.h"
#include "game/UI/Play/SkipButton.h"
#include "game/UI/Play/StageIcon.h"
#include "game/UI/Play/StageProgressBar.h"
#include "game/UI/Play/TitlePanel.h"
#include "game/UI/Play/Tutorial.h"
#include "game/UI/Skins/RewardNewSkinSelector.h"

// A new UI component needs both its header above and its name in this list. Some headers bring two
// types, as ProgressBar.h does with ProgressViewer and Tutorial.h with TutorialFinisher.
void RegisterUIComponents(Engine::ClassRegistry& registry) {
    registry
        .Add<AppealButton, Caption, FirstTapWatcher, HelpImage, LevelClearPanel, LevelCompleteText, LevelFailedPanel,
             LevelText, ProgressBar, ProgressViewer, RewardAppealButton, RewardButton, RewardNewSkinSelector,
             SkipButton, StageIcon, StageProgressBar, TitlePanel, Tutorial, TutorialFinisher>();
}

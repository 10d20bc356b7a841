/*
 * Hands the common component classes to the engine's class registry in one call. The list is kept
 * in alphabetical order, and the picture template appears through its two instances,
 * MultLanguageImage and MultLanguageSprite.
 */
#include "game/Common/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "game/Common/Environment/Background.h"
#include "game/Common/Environment/CameraSlider.h"
#include "game/Common/Environment/ColorPattern.h"
#include "game/Common/Environment/LightSwitcher.h"
#include "game/Common/Environment/StageEnviroment.h"
#include "game/Common/Environment/ViewFitter.h"
#include "game/Common/Language/MultLanguage.h"
#include "game/Common/Player.h"
#include "game/Common/Stages/AutoWindStage.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/Stages/BonusStage.h"
#include "game/Common/Stages/SpyStage.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Common/Triggers/BalloonClearTrigger.h"
#include "game/Common/Triggers/LotterySlot.h"
#include "game/Common/Triggers/SmallPool.h"

void RegisterCommonComponents(Engine::ClassRegistry& registry) {
    // A class listed here need not have a header of its own name: AdditionalWall comes with
    // ColorPattern.h and StageSlider with CameraSlider.h.
    registry.Add<AdditionalWall, AutoWindStage, Background, BalloonClearTrigger, BaseStage, BonusStage, CameraSlider,
                 ChestBoxStage, ColorPattern, LightSwitcher, LotterySlot, MultLanguageImage, MultLanguageSprite,
                 MultLanguageText, Player, SmallPool, SpyStage, StageEnviroment, StageSlider, ThisGameManager,
                 ThisStageManager, ViewFitter>();
}

/*
 * Chooses the colour scheme in play: by group id while stages are grouped, otherwise by the level
 * counter, with bonus stages served from entry 0 of their own schema. The choice is made anew at
 * each call, so a reference kept from earlier does not follow a change of group or level.
 */
#include "game/Common/Environment/CurrentColors.h"

#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/LevelManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"

const Velmora::ColorInfo& CurrentColors() {
    return EnvironmentManager::Instance().GetColorInfo(ThisGameManager::GetInstance().StageIsGrouping()
                                                           ? ThisStageManager::GetInstance().CurrentGroupId()
                                                           : Velmora::LevelManager::Instance().CurrentLevel());
}

const Velmora::ColorInfo& BonusColors() {
    return EnvironmentManager::Instance().MyEnvironment()->ColorSchemaOfBonus().GetInfo(0);
}

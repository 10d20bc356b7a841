/*
 * Adds the ten common components, from `Config` to `VelmoraVibration`, to the class registry in
 * one call. The holders of colour schemes are registered separately, by `RegisterColorComponents`.
 * A new manager in this folder has to join the list before data can name it.
 */
#include "framework/Common/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Common/Config.h"
#include "framework/Common/FadeManager.h"
#include "framework/Common/GameManager.h"
#include "framework/Common/GameStructure.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "framework/Common/SoundManager.h"
#include "framework/Common/StageManager.h"
#include "framework/Common/TimeController.h"
#include "framework/Common/VelmoraVibration.h"

namespace Velmora {

void RegisterCommonComponents(Engine::ClassRegistry& registry) {
    registry.Add<Config, FadeManager, GameManager, GameStructure, LevelManager, MoneyManager, SoundManager,
                 StageManager, TimeController, VelmoraVibration>();
}

} // namespace Velmora

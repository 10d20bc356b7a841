/*
 * Registers the score, combo, tempo and result text components together with both observers, so
 * that the caller needs just one function and none of their headers.
 */
#include "framework/Score/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "framework/Score/BpmChecker.h"
#include "framework/Score/ComboManager.h"
#include "framework/Score/PlayingResultText.h"
#include "framework/Score/ScoreManager.h"
#include "framework/Score/ScoreObserver.h"

namespace Velmora {

void RegisterScoreComponents(Engine::ClassRegistry& registry) {
    registry.Add<BestScoreObserver, BpmChecker, ComboManager, PlayingResultText, ScoreManager, ScoreObserver>();
}

} // namespace Velmora

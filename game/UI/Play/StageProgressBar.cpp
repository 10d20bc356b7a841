/*
 * Rebuilds the row of stage icons, ticking those already cleared.
 */
#include "game/UI/Play/StageProgressBar.h"

void StageProgressBar::PrepareProgress(int stageCount, int alreadyClearAmount) {
    for (const auto& icon : std::exchange(iconList, {})) {
        icon->Deactivate();
    }
    for (int stage = 0; stage < stageCount; ++stage) {
        const auto icon = iconList.emplace_back(iconSpawner->Spawn()->GetComponent<StageIcon>());
        icon->Activate();
        icon->Init();
        if (stage < alreadyClearAmount) {
            icon->OnClear();
        }
    }
    // Needs a stageCount of at least 1, since back() on an empty list is undefined.
    iconList.back()->OnLastState();
}

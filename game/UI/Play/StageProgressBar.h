#pragma once

#include "framework/Spawner/Spawner.h"
#include "game/UI/Play/StageIcon.h"

/// The row of icons that ticks off the stages of a group.
class StageProgressBar : public Velmora::GuiParts {
public:
    static void Describe(Engine::Fields<StageProgressBar>& fields) {
        fields.Include<GuiParts>().Add("iconSpawner", &StageProgressBar::iconSpawner);
    }

    void PrepareProgress(int stageCount, int alreadyClearAmount);
    void OnClear(int stageId) { iconList.at(static_cast<std::size_t>(stageId))->OnClear(); }

private:
    Engine::Ref<Velmora::Spawner> iconSpawner;
    std::vector<Engine::Ref<StageIcon>> iconList;
};

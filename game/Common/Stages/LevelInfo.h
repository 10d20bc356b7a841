/*
 * Gives single levels and groups one way to hand out a stage by its index, so that the code that
 * builds stages can ask either kind of row.
 */
#pragma once

#include "engine/core/scene/Template.h"
#include "game/Common/Stages/BaseStage.h"

using StageTemplate = Engine::Template<BaseStage>;

/// A row of a level table.
struct BaseLevelInfo {
    virtual ~BaseLevelInfo() = default;

    // The bare row has no stage and returns an empty template; both kinds below override this.
    virtual StageTemplate GetStage(int /*n*/) const { return {}; }

    int id = 0;
};

/// A level of one stage.
struct LevelInfo : BaseLevelInfo {
    LevelInfo() = default;
    explicit LevelInfo(int levelId) { id = levelId; }

    static void Describe(Engine::Fields<LevelInfo>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    // The index is ignored, as there is one stage; callers pass 0.
    StageTemplate GetStage(int /*n*/) const override { return stageTemplate; }

    StageTemplate stageTemplate;
};

/// A level of several stages.
struct GroupLevelInfo : BaseLevelInfo {
    GroupLevelInfo() = default;
    GroupLevelInfo(int levelId, int stageCount);

    static void Describe(Engine::Fields<GroupLevelInfo>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    // Counts from 0; an index outside the list makes `at` throw instead of reading past the end.
    StageTemplate GetStage(int n) const override { return stageList.at(static_cast<std::size_t>(n)); }
    int StageCount() const { return static_cast<int>(stageList.size()); }

    std::vector<StageTemplate> stageList;
};

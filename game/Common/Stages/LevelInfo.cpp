/*
 * Reads the rows of the level tables and rejects, as they load, those with no stage to play.
 */
#include "game/Common/Stages/LevelInfo.h"

void LevelInfo::Describe(Engine::Fields<LevelInfo>& fields) {
    fields.Add("id", &LevelInfo::id).Add("stageTemplate", &LevelInfo::stageTemplate);
}

void LevelInfo::OnLoaded(const Engine::Reader& reader) const {
    // `GetStage` hands this template out unchecked, so an empty one has to be caught here.
    if (!stageTemplate) {
        reader.Fail("a level needs a stage");
    }
}

GroupLevelInfo::GroupLevelInfo(int levelId, int stageCount) {
    id = levelId;
    stageList.reserve(static_cast<std::size_t>(stageCount));
}

void GroupLevelInfo::Describe(Engine::Fields<GroupLevelInfo>& fields) {
    fields.Add("id", &GroupLevelInfo::id).Add("stageList", &GroupLevelInfo::stageList);
}

void GroupLevelInfo::OnLoaded(const Engine::Reader& reader) const {
    // Every group is entered at a stage index, and an empty list has none, not even 0.
    if (stageList.empty()) {
        reader.Fail("a group needs at least one stage");
    }
}

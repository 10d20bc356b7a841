/*
 * Turns the count of cleared stages into a group and a position within it.
 */
#include "game/Common/Stages/LevelTable.h"

#include "framework/Common/LevelManager.h"

GroupingLevelTable::Place GroupingLevelTable::GetFirstGroup() const {
    constexpr int MostPasses = 100;
    const int level = Velmora::LevelManager::Instance().CurrentLevel();
    int remaining = level;
    for (int groupId = 0; groupId < MostPasses * MaxLevel(); ++groupId) {
        const GroupLevelInfo& group = GetTargetGroup(groupId);
        // With groups of 3, level 7 leaves 4, then 1, which is below 3: group 2, with 1 stage
        // cleared.
        if (remaining < group.StageCount()) {
            return {group, groupId, remaining};
        }
        remaining -= group.StageCount();
    }
    // Reached when the level lies beyond 100 passes; the place is then the start of a group.
    return {GetGroup(level), MostPasses * MaxLevel(), 0};
}

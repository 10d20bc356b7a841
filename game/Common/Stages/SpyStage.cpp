/*
 * Lets the last rescue clear the stage only when none of the listed spies can watch.
 */
#include "game/Common/Stages/SpyStage.h"

#include "game/Parts/Enemies/SpyPoint.h"

void SpyStage::Describe(Engine::Fields<SpyStage>& fields) {
    fields.Include<BaseStage>().Add("spys", &SpyStage::spys);
}

bool SpyStage::IsWatched() {
    // Unset entries are passed over, and an empty list means nobody is watching.
    return std::ranges::any_of(spys, [](const auto& point) { return point && point->CanWatch(); });
}

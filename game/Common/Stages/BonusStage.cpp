/*
 * Clears on at least one report, then waits a second before paying, so late coins still join the
 * stage's own.
 */
#include "game/Common/Stages/BonusStage.h"

#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float LingerSeconds = 1;

} // namespace

void BonusStage::Prepare() {
    PrepareAs(true);
    // Without people the count may be 0; this keeps one report needed, while a higher count from
    // data stands.
    humanCount = std::max(humanCount, 1);
}

void BonusStage::Rescued() {
    if (CountRescue()) {
        Zandrix::DoAfterSeconds(*this, LingerSeconds, [this] { OnLevelClear(); });
    }
}

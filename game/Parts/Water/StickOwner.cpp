/*
 * Links a group of corks to one callback, so that the first to open pays and then, after a delay,
 * counts as a rescue.
 */
#include "game/Parts/Water/StickOwner.h"

#include "game/Common/ThisStageManager.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float RescueSeconds = 1.25f;

} // namespace

void StickOwner::OnCreate() {
    for (const auto& cork : corkList) {
        cork->onSuckFunc = [group = Engine::Ref<StickOwner>(*this)](WaterSucker& pulled) {
            return group && group->SuckCallback(pulled);
        };
    }
}

bool StickOwner::SuckCallback(WaterSucker& cork) {
    // The exchange returns the old flag, so this holds for the first cork alone.
    if (!std::exchange(isSucked, true)) {
        CurrentStage()->GetCoin(dynamic_cast<StickCork&>(cork).CoinAmount());
        Zandrix::DoAfterSeconds(*this, RescueSeconds, [] { CurrentStage()->Rescued(); });
    }
    return false;
}

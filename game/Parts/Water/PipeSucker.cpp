/*
 * Opens a drain when an observer reports that work has begun, and closes it when the work ends.
 * Prepare keeps a way back to the pool, so that a stop can halt the water midway.
 */
#include "game/Parts/Water/PipeSucker.h"

#include "game/Parts/Machines/WorkingObserver.h"
#include "game/Parts/Water/WaterPool.h"

void PipeSucker::Describe(Engine::Fields<PipeSucker>& fields) {
    fields.Include<WaterSucker>().Add("observer", &PipeSucker::observer).Add("animator", &PipeSucker::animator);
}

void PipeSucker::Prepare(WaterPool& pool) {
    stopSuckingAction = [drained = Engine::Ref<WaterPool>(pool)](WaterSucker& pump) {
        if (drained) {
            drained->StopSucking(pump);
        }
    };
}

void PipeSucker::OnStart() {
    observer->onEnableAction.Subscribe(*this, [this] { EnableCallback(); });
    observer->onDisableAction.Subscribe(*this, [this] { DisableCallback(); });
}

void PipeSucker::EnableCallback() {
    Play("pumping_start");
    PlayBurst();
    StartSucking();
}

void PipeSucker::DisableCallback() {
    if (stopSuckingAction) {
        stopSuckingAction(*this);
    }
    FinishSucking();
}

void PipeSucker::FinishSucking() {
    // The pool may already have finished this pump when its water came to rest, or passed it while
    // it was idle. The check keeps the closing animation to once at most for each start.
    if (sucking) {
        WaterSucker::FinishSucking();
        Play("pumping_finish");
    }
}

void PipeSucker::Play(std::string_view state) {
    if (animator) {
        animator->Play(state);
    }
}

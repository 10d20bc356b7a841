/*
 * Passes changes on a component to `Lifecycle` and `Scheduler`, and skips the call when there is
 * nothing to do.
 */
#include "engine/core/scene/Component.h"

#include "engine/core/Scheduler.h"
#include "engine/core/scene/Lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    // The new value is stored before `Refresh` runs, which decides by reading it.
    if (std::exchange(isEnabled, enabled) != enabled && owner && owner->IsActive()) {
        Lifecycle::Instance().Refresh(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isDying || !owner->IsActive()) {
        return {};
    }
    hasStartedRoutines = true;
    return Scheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasStartedRoutines, false)) {
        Scheduler::Instance().StopAll(*this);
    }
}

} // namespace Engine

/*
 * Stops rotators when an object tagged Finish enters the trigger.
 */
#include "game/Parts/Gears/MovingStopper.h"

#include "engine/physics/Collider.h"
#include "game/Parts/World.h"

void MovingStopper::Stop() {
    // Without a list, the rotators are looked up afresh at each stop, which requires a parent.
    for (const auto& rotator : target.empty() ? Owner().Parent()->GetComponentsBelow<Rotator>() : target) {
        rotator->Stop();
    }
}

void MovingStopper::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().HasTag(Tags::Finish)) {
        Stop();
    }
}

/*
 * Works out the weight of the bodies tied to a belt, and logs the heights before it rises.
 */
#include "game/Parts/Water/LifeBelt.h"

#include "engine/core/Log.h"

void LifeBelt::Describe(Engine::Fields<LifeBelt>& fields) {
    fields.Include<BaseFloat>().Add("additionalCapacity", &LifeBelt::additionalCapacity);
}

float LifeBelt::TotalWeight() const {
    float mass = 0;
    for (const auto& body : additionalCapacity) {
        // Bodies of mass 2 and 3, with the second inactive, give 2 * g.
        if (body && body->Owner().IsActive()) {
            mass += body->Mass();
        }
    }
    return mass * g;
}

void LifeBelt::RiseTo(float surfaceHeight) {
    Engine::Log::Info("ok:{} surface:{}", TopHeight(), surfaceHeight);
    BaseFloat::RiseTo(surfaceHeight);
}

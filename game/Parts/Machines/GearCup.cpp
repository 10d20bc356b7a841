/*
 * When power comes on, sets every body gathered at creation to a mass of 1, skipping empty
 * references.
 */
#include "game/Parts/Machines/GearCup.h"

namespace {

constexpr float LightMass = 1;

} // namespace

void GearCup::EnableCallback() {
    for (const auto& body : rbs) {
        if (body) {
            body->SetMass(LightMass);
        }
    }
}

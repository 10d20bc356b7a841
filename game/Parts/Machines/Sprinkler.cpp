/*
 * Gathers the jets once at creation, then starts and stops them together as the rotor crosses its
 * speed thresholds.
 */
#include "game/Parts/Machines/Sprinkler.h"

void Sprinkler::OnCreate() {
    waterEffectList = GetComponentsBelow<Velmora::BaseEffect>();
}

void Sprinkler::Launch() {
    for (const auto& jet : waterEffectList) {
        jet->Play();
    }
}

void Sprinkler::Stop() {
    for (const auto& jet : waterEffectList) {
        jet->Stop();
    }
}

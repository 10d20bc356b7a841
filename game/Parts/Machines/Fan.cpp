/*
 * Ties a WindEffect to a powered rotor: it is initialised before the base class starts, Launch
 * sets it going, and Stop ends both its play and its gimmick.
 */
#include "game/Parts/Machines/Fan.h"

void Fan::Describe(Engine::Fields<Fan>& fields) {
    fields.Include<PoweredRotor>().Add("propeller", &Fan::propeller).Add("windEffect", &Fan::windEffect);
}

void Fan::OnStart() {
    windEffect->InitEffect();
    PoweredRotor::OnStart();
}

void Fan::Launch() {
    windEffect->Play();
    windEffect->Active();
}

void Fan::Stop() {
    windEffect->Stop();
    windEffect->FinishGimmick();
}

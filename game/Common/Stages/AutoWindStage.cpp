/*
 * Switches the wind on from StartStage; windEffect must be set, as it is used unchecked.
 */
#include "game/Common/Stages/AutoWindStage.h"

#include "game/Parts/Machines/WindEffect.h"

void AutoWindStage::Describe(Engine::Fields<AutoWindStage>& fields) {
    fields.Include<BaseStage>().Add("windEffect", &AutoWindStage::windEffect);
}

void AutoWindStage::StartStage() {
    windEffect->Active();
}

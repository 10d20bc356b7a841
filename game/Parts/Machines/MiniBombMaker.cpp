/*
 * Throws one small bomb per shot while the stock lasts.
 */
#include "game/Parts/Machines/MiniBombMaker.h"

namespace {

constexpr float ThrowSpeed = 4;

} // namespace

void MiniBombMaker::Describe(Engine::Fields<MiniBombMaker>& fields) {
    fields.Include<ObjectMaker>().Add("remainAmount", &MiniBombMaker::remainAmount);
}

void MiniBombMaker::Pop() {
    if (remainAmount <= 0) {
        return;
    }
    // The count drops before the load, so a shot that finds no bomb is spent too.
    --remainAmount;
    if (const auto bomb = Load(Velmora::ObjectType::MiniBomb)) {
        Lob(*bomb, ThrowSpeed);
    }
}

/*
 * Tips a board by 10 degrees about Y over 0.4 seconds at the first trigger contact.
 */
#include "game/Parts/Rocks/Cup.h"

#include "engine/physics/Collider.h"
#include "framework/Common/Tween.h"

namespace {

constexpr float TipSeconds = 0.4f;
constexpr float TipDegrees = 10;

} // namespace

void Cup::OnTriggerEnter(Engine::Collider& /*other*/) {
    // Switching the trigger off first keeps a later arrival from starting the tipping again.
    GetComponent<Engine::Collider>()->SetEnabled(false);
    StopAllRoutines();
    StartRoutine(Velmora::RunTween({TipSeconds}, [this](float rate) {
        itaRb->MoveRotation(Engine::FromEuler({0, Velmora::Along(curve, rate, 0.f, TipDegrees), 0}));
    }));
}

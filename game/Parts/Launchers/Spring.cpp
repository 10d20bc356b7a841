/*
 * Throws a character that touches the pad, and plays the press of the spring and its pedestal
 * along with a vibration. Bodies without a BaseCharactor are ignored.
 */
#include "game/Parts/Launchers/Spring.h"

#include "engine/physics/Collision.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Parts/Characters/BaseCharactor.h"

using Engine::Vec3;
using Velmora::VelmoraVibration;

namespace {

constexpr Vec3 Pressed{1, 0.15f, 1};
constexpr float PressSeconds = 0.15f;

} // namespace

void Spring::Describe(Engine::Fields<Spring>& fields) {
    fields.Add("springPower", &Spring::springPower)
        .Add("springModel", &Spring::springModel)
        .Add("pedestalModel", &Spring::pedestalModel);
}

void Spring::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.body && collision.body->GetComponent<BaseCharactor>()) {
        Sprint(*collision.body);
    }
}

void Spring::Sprint(Engine::RigidBody& body) {
    // This mode leaves mass out, so light and heavy characters gain the same speed.
    body.AddForce(Owner().Forward() * springPower, Engine::ForceMode::Acceleration);
    springModel->ChangeScale(Vec3{1}, Pressed, PressSeconds);
    // Starts from the stored initPos and not from the current position, so a second hit during the
    // press can't push the pedestal lower and lower.
    pedestalModel->MoveWorldPos(initPos, initPos - Owner().Up(), PressSeconds);
    VelmoraVibration::Instance().Vibrate(VelmoraVibration::Type::LIGHT, 3, 1);
}

/*
 * Puts a bear model below the marker on creation, turns the marker so that the model turns with
 * it, and hands over the search settings.
 */
#include "game/Parts/Animals/BearPoint.h"

#include "game/Effect/PutEffect.h"
#include "game/Parts/Animals/Bear.h"

void BearPoint::Describe(Engine::Fields<BearPoint>& fields) {
    fields.Add("isLeft", &BearPoint::isLeft).Add("type", &BearPoint::type);
}

void BearPoint::OnCreate() {
    if (const auto model = PutModel(Velmora::ObjectType::BearModel, Owner())) {
        Owner().SetEulerAngles({0, 0, isLeft ? 180 : 0});
        model->GetComponent<Bear>()->Prepare(isLeft, type);
    }
}

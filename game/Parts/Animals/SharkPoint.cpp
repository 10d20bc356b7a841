/*
 * Makes a shark below the marker on creation, turning the model itself rather than the marker, and
 * passes the search type on.
 */
#include "game/Parts/Animals/SharkPoint.h"

#include "game/Effect/PutEffect.h"
#include "game/Parts/Animals/Shark.h"

void SharkPoint::Describe(Engine::Fields<SharkPoint>& fields) {
    fields.Add("isLeft", &SharkPoint::isLeft).Add("type", &SharkPoint::type);
}

void SharkPoint::OnCreate() {
    if (const auto model = PutModel(Velmora::ObjectType::SharkModel, Owner())) {
        Shark::Face(*model, isLeft);
        model->GetComponent<Shark>()->Prepare(type);
    }
}

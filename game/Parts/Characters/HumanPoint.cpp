/*
 * Puts a human model on the marker as soon as the marker is created, and passes the marker's
 * settings on to the character found below that model. Prepare has to come before the dance,
 * because it makes the figure that dances.
 */
#include "game/Parts/Characters/HumanPoint.h"

#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/PlayerCharactor.h"

void HumanPoint::Describe(Engine::Fields<HumanPoint>& fields) {
    fields.Add("showFukidashi", &HumanPoint::showFukidashi)
        .Add("isRight", &HumanPoint::isRight)
        .Add("hasHelmet", &HumanPoint::hasHelmet)
        .Add("rescueSituation", &HumanPoint::rescueSituation)
        .Add("playDanceOnCreate", &HumanPoint::playDanceOnCreate);
}

void HumanPoint::OnCreate() {
    const auto model = PutModel(Velmora::ObjectType::HumanModel, Owner());
    if (!model) {
        return;
    }
    if (isRight) {
        Owner().Rotate({0, 0, 180});
    }
    myHuman = model->GetComponentBelow<PlayerCharactor>();
    myHuman->Prepare(showFukidashi, isRight, hasHelmet, rescueSituation);
    if (playDanceOnCreate) {
        myHuman->PlayDance();
    }
}

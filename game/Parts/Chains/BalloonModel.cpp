/*
 * Takes its colour from the stage's scheme when created, turns its collider on when its string
 * connects, and bursts at most once.
 */
#include "game/Parts/Chains/BalloonModel.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/Common/Environment/CurrentColors.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/World.h"

void BalloonModel::OnCreate() {
    ConnectPoint::OnCreate();
    const auto& colors = CurrentColors();
    colorType = colors.MyColorType();
    GetComponentBelow<Engine::Renderer>()->SetMaterial(colors.BalloonMat());
}

void BalloonModel::OnConnected() {
    GetComponent<Engine::Collider>()->SetEnabled(true);
}

void BalloonModel::Break() {
    if (std::exchange(breaking, true)) {
        return;
    }
    DisConnectMyself();
    Owner().SetActive(false);

    using enum Velmora::ObjectType;
    // Purple and red schemes get the blue burst, and the others the red one.
    const bool isBlue = colorType == ColorType::Purple || colorType == ColorType::Red;
    // The object itself is inactive by now, so the burst goes under its parent.
    if (const auto burst = PutEffect(isBlue ? BreakBalloonEffect_blue : BreakBalloonEffect_red, Owner().Parent())) {
        burst->PlayEffect(Owner().Position() + World::TowardCamera, 0);
    }
}

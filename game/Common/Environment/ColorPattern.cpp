/*
 * Colours stage pieces as they are created. ColorPattern puts its one material into every slot of
 * the target; AdditionalWall takes the wall material of the scheme in play.
 */
#include "game/Common/Environment/ColorPattern.h"

#include "game/Common/Environment/CurrentColors.h"
#include "game/Common/ThisStageManager.h"

void ColorPattern::OnCreate() {
    for (int slot = 0; slot < target->MaterialCount(); ++slot) {
        target->SetMaterial(CurrentColors().GetMaterial(colorId), slot);
    }
}

void AdditionalWall::OnCreate() {
    // CurrentColors goes by group or level alone, so a bonus stage has to be picked out here.
    const auto& colors = ThisStageManager::GetInstance().IsBonusStage() ? BonusColors() : CurrentColors();
    GetComponent<Engine::Renderer>()->SetMaterial(colors.AdditionalWallMat());
}

/*
 * Paints the three renderer lists of a stage's box from one colour scheme. The public updates
 * differ in where the scheme comes from (an id, the level counter or the bonus schema) and all end
 * in Paint.
 */
#include "game/Common/Environment/Background.h"

#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/LevelManager.h"
#include "game/Common/Environment/CurrentColors.h"

void Background::Describe(Engine::Fields<Background>& fields) {
    fields.Add("sideList", &Background::sideList)
        .Add("backList", &Background::backList)
        .Add("groundList", &Background::groundList);
}

void Background::UpdateColor(int id) {
    Paint(EnvironmentManager::Instance().GetColorInfo(id));
}

void Background::UpdateColor() {
    UpdateColor(Velmora::LevelManager::Instance().CurrentLevel());
}

void Background::UpdateColorOfBonus() {
    Paint(BonusColors());
}

void Background::Paint(const Velmora::ColorInfo& colors) {
    const auto paint = [](const Renderers& renderers, const Velmora::ColorInfo::Mat& material) {
        for (const auto& renderer : renderers) {
            renderer->SetMaterial(material);
        }
    };
    paint(sideList, colors.WallSideMat());
    paint(backList, colors.WallBackMat());
    paint(groundList, colors.GroundMat());
    // Undoes an earlier EraseGround, so a stage that wants the piece gone must erase after
    // colouring. The piece is groundList's second entry, and at(1) throws when there are fewer
    // than two.
    ErasableGround().SetActive(true);
}

/*
 * Picks the locked skin to offer next and remembers it with its group. The choice is made on
 * creation and again whenever the target is won or passed over, and the level-clear panel, if
 * there is one, is told to change its thumbnail.
 */
#include "game/UI/Skins/RewardNewSkinSelector.h"

#include "engine/core/math/Random.h"
#include "framework/Common/LevelManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "game/UI/Clear/LevelClearPanel.h"

namespace {

/// Until this level counter the special skins come first.
constexpr int FirstMixedLevel = 26;
constexpr float PlainSkinChance = 0.3f;

} // namespace

void RewardNewSkinSelector::UpdateTaget() {
    const bool plainFirst = Velmora::LevelManager::Instance().CurrentLevel() >= FirstMixedLevel &&
                            Engine::Random::Shared().Value() < PlainSkinChance;
    // Tries one group and falls back on the other. At level 30 a draw of 0.2 tries the plain skins
    // first and 0.5 the special ones. If neither has a locked skin, the target ends up null.
    for (const bool plain : {plainFirst, !plainFirst}) {
        currentSkinGroup = plain ? SkinGroup::Character : SkinGroup::SpecialCharacter;
        currentTarget = SkinDataManager::Instance().GetLockedSkin(currentSkinGroup);
        if (currentTarget) {
            break;
        }
    }
    if (const auto panel = Velmora::PanelSwitcher::Instance().GetPanel<LevelClearPanel>(PanelType::LevelClear)) {
        panel->SetChangeThumbnail(true);
    }
}

void RewardNewSkinSelector::OnUnlocked(const SkinInfo& newInfo, SkinGroup group) {
    // The store must already count the skin as unlocked, or the new search could return it again.
    if (currentTarget && currentTarget->id == newInfo.id && group == currentSkinGroup) {
        UpdateTaget();
    }
}

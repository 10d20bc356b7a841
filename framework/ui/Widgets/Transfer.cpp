/*
 * Connects two images to the game manager, one on a click, the other already on the press.
 */
#include "framework/ui/Widgets/Transfer.h"

#include "framework/Common/GameManager.h"

namespace Velmora {

void Transfer::OnActivate() {
    ImageParts::OnActivate();
    UpdateRaycastTarget(true);
}

void TitleTransfer::OnClick() {
    GameManager::Instance().Retry();
}

void GameTransfer::OnDown() {
    GameManager::Instance().StartGame();
}

} // namespace Velmora

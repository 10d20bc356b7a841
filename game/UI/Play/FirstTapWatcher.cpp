/*
 * Starts the game on a tap and gives way to the retry button, which it puts away again whenever it
 * is activated.
 */
#include "game/UI/Play/FirstTapWatcher.h"

#include "game/Common/ThisGameManager.h"

void FirstTapWatcher::Activate() {
    ButtonParts::Activate();
    if (retryButton->IsActive()) {
        retryButton->Deactivate();
    }
}

void FirstTapWatcher::OnClick() {
    ThisGameManager::GetInstance().StartGame();
    retryButton->Activate();
    Deactivate();
}

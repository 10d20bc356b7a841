/*
 * Opens and closes the skin screen and hands control between the stage and the viewer's parts. The
 * title button goes through the PanelSwitcher, while the exit button closes the screen here.
 * Opening shows the screen, prepares the pages once and then starts pages and pedestal; closing
 * undoes this in reverse and has the stage retry.
 */
#include "game/UI/Skins/SkinViewer.h"

#include "framework/Common/LevelManager.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "game/Common/ThisStageManager.h"
#include "game/UI/Skins/ItemGroupController.h"
#include "game/UI/Skins/ShowRoom.h"

namespace {

constexpr int FirstLevelWithViewer = 6;

} // namespace

void SkinViewer::Describe(Engine::Fields<SkinViewer>& fields) {
    fields.Include<SkinScreen>()
        .Add("groupController", &SkinViewer::groupController)
        .Add("transButton", &SkinViewer::transButton)
        .Add("exitButton", &SkinViewer::exitButton)
        .Add("showRoom", &SkinViewer::showRoom);
}

void SkinViewer::OnCreate() {
    transButton->onClick.Subscribe(*this, [this] { TransButtonCallback(); });
    exitButton->onClick.Subscribe(*this, [this] { Exit(); });
}

void SkinViewer::Prepare() {
    groupController->Prepare();
}

void SkinViewer::Activate() {
    SetShown(true);
    // The flag is read and cleared in one step, so later openings skip Prepare() and go straight
    // on to activating the controller.
    if (std::exchange(isFirstShow, false)) {
        Prepare();
    }
    groupController->Activate();
    ThisStageManager::GetInstance().Pause();
    showRoom->Activate();
}

void SkinViewer::Deactivate() {
    showRoom->Deactivate();
    groupController->Deactivate();
    SetShown(false);
    ThisStageManager::GetInstance().Retry();
}

void SkinViewer::TransButtonCallback() {
    Velmora::PanelSwitcher::Instance().SwitchEvent(PanelType::SkinViewer);
}

void SkinViewer::Exit() {
    // A roulette that has been paid for must get to its end.
    if (IsActive() && !groupController->IsRouletteRunning()) {
        Deactivate();
    }
}

bool TransSkinViewerButton::CanActivate() {
    return Velmora::LevelManager::Instance().CurrentLevel() >= FirstLevelWithViewer;
}

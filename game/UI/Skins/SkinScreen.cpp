#include "game/UI/Skins/SkinScreen.h"

#include "game/Common/Environment/LightSwitcher.h"
#include "game/Common/ThisGameManager.h"

void SkinScreen::Describe(Engine::Fields<SkinScreen>& fields) {
    fields.Include<BasePanel>()
        .Add("backCommonPanel", &SkinScreen::backCommonPanel)
        .Add("viewerCamera", &SkinScreen::viewerCamera)
        .Add("canvas", &SkinScreen::canvas);
}

void SkinScreen::SetShown(bool shown) {
    SetIsActive(shown);
    backCommonPanel->SetActive(!shown);
    viewerCamera->SetEnabled(shown);
    canvas->SetEnabled(shown);
    // Switched off, its characters neither dance unseen nor show in the other screen's camera.
    canvas->Owner().SetActive(shown);
    ThisGameManager::GetInstance().MyLightSwitcher().SwitchLight(!shown);
}

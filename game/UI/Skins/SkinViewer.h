#pragma once

#include "framework/ui/Parts/ButtonParts.h"
#include "game/UI/Skins/SkinScreen.h"

class ItemGroupController;
class ShowRoom;

/// The screen on which the player picks and buys skins. The stage is taken away meanwhile, and is built afresh, with
/// its people in the chosen skin, when the screen closes.
class SkinViewer : public SkinScreen {
public:
    static void Describe(Engine::Fields<SkinViewer>& fields);

    void Prepare();
    void Activate() override;
    void Deactivate() override;

    void TransButtonCallback();
    void Exit();

private:
    void OnCreate() override;

    Engine::Ref<ItemGroupController> groupController;
    Engine::Ref<Velmora::ButtonParts> transButton; ///< On the title screen.
    Engine::Ref<Velmora::ButtonParts> exitButton;
    Engine::Ref<ShowRoom> showRoom;

    bool isFirstShow = true;
};

/// Opens the skin viewer. It stays away for the first levels.
class TransSkinViewerButton : public Velmora::ButtonParts {
public:
    bool CanActivate() override;
};

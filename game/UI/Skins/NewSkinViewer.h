#pragma once

#include "framework/Effect/BaseEffect.h"
#include "framework/Skin/SkinData.h"
#include "game/UI/Buttons/AppealButton.h"
#include "game/UI/Skins/SkinScreen.h"

class Halo;
class ReplicaChara;
class RewardNewSkinSelector;
struct SkinInfo;

/// The screen that a full gauge leads to: a new character, to be had for a video.
class NewSkinViewer : public SkinScreen {
public:
    static void Describe(Engine::Fields<NewSkinViewer>& fields);

    void Activate() override;
    void Deactivate() override;

    void OnTapGetButton();
    void OnTapNoThanks() { OnNextButton(); }
    void OnNextButton();

private:
    void ShowUI();
    void ShowSkin();
    void RemoveSkin();
    void GetSkin();

    Engine::Ref<Halo> halo;
    Engine::Ref<RewardNewSkinSelector> newSkinSelector;
    Engine::Ref<Engine::SceneObject> skinViewerPoint;
    Engine::Ref<Velmora::BaseEffect> confettiEffect;
    Engine::Ref<AppealButton> getButton;
    Engine::Ref<Velmora::ButtonParts> noThanksButton;
    Engine::Ref<Velmora::ButtonParts> nextButton;

    const SkinInfo* info = nullptr; ///< The skin on offer.
    SkinGroup skinGroup = SkinGroup::Character;
    Engine::Ref<ReplicaChara> chara;
};

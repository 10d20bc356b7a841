/*
 * Offers one locked character for a video and leads on to the next level. Activate takes the offer
 * from newSkinSelector and stands a replica of it in the scene, and from there either a finished
 * video runs GetSkin or the player declines. Both ways end in OnNextButton. The offer is kept in
 * info and skinGroup, so it stays the same when the selector moves on to another target.
 */
#include "game/UI/Skins/NewSkinViewer.h"

#include "framework/Ads/VelmoraAdManager.h"
#include "game/Common/ThisGameManager.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/UI/Skins/ReplicaChara.h"
#include "game/UI/Skins/RewardNewSkinSelector.h"
#include "game/UI/Skins/ShowRoom.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float SecondsBeforeNoThanks = 2;

} // namespace

void NewSkinViewer::Describe(Engine::Fields<NewSkinViewer>& fields) {
    fields.Include<SkinScreen>()
        .Add("halo", &NewSkinViewer::halo)
        .Add("newSkinSelector", &NewSkinViewer::newSkinSelector)
        .Add("skinViewerPoint", &NewSkinViewer::skinViewerPoint)
        .Add("confettiEffect", &NewSkinViewer::confettiEffect)
        .Add("getButton", &NewSkinViewer::getButton)
        .Add("noThanksButton", &NewSkinViewer::noThanksButton)
        .Add("nextButton", &NewSkinViewer::nextButton)
        .Action("OnTapGetButton", &NewSkinViewer::OnTapGetButton)
        .Action("OnTapNoThanks", &NewSkinViewer::OnTapNoThanks)
        .Action("OnNextButton", &NewSkinViewer::OnNextButton);
}

void NewSkinViewer::Activate() {
    SetShown(true);
    ShowUI();
    ShowSkin();
    halo->StartRotation();
}

void NewSkinViewer::Deactivate() {
    RemoveSkin();
    halo->StopRotation();
    SetShown(false);
}

void NewSkinViewer::ShowUI() {
    getButton->Activate();
    getButton->PlayAppeal();
    noThanksButton->Deactivate();
    nextButton->Deactivate();
    // Declining becomes possible only after 2 seconds; until then the video button stands alone.
    Zandrix::DoAfterSeconds(*this, SecondsBeforeNoThanks, [this] { noThanksButton->Activate(); });
}

void NewSkinViewer::ShowSkin() {
    RemoveSkin();
    info = newSkinSelector->CurrentLockedSkin();
    skinGroup = newSkinSelector->CurrentSkinGroup();
    // The screen may be opened only while the selector has a locked skin. The exception comes
    // before info is dereferenced.
    if (!info) {
        throw std::logic_error("there is no locked skin to offer");
    }
    chara = ReplicaChara::Make(info->skins.front(), *skinViewerPoint);
    chara->MyModel().BeFunny(0.1f);
    chara->MyModel().BeSmileFace(0);
}

void NewSkinViewer::RemoveSkin() {
    if (chara) {
        Engine::Destroy(chara->Owner());
    }
}

void NewSkinViewer::OnTapGetButton() {
    const auto onSuccess = Engine::Tied(*this, [this](const Zandrix::Ads::AdReward&) { GetSkin(); });
    Zandrix::Ads::AdManager::Instance().ShowRewardBasedVideoWithKey(VelmoraAdManager::GetSkinKey, onSuccess,
                                                                    [](Zandrix::Ads::AdError) {});
}

void NewSkinViewer::GetSkin() {
    SkinDataManager& store = SkinDataManager::Instance();
    // The new skin is put on only if Unlock reports success. The selector is updated after the
    // unlock, so that it no longer finds this skin locked.
    if (store.Unlock(skinGroup, info->id)) {
        store.UpdateCurrentSkin(skinGroup, {skinGroup, info->id, 0});
        store.UpdateCharaModel(skinGroup);
        newSkinSelector->UpdateTaget();
    }
    // A video that was slow to start still pays, although the player may have gone on meanwhile.
    if (!IsActive()) {
        return;
    }
    getButton->Deactivate();
    // With this component's routines stopped, none of them can bring the no-thanks button back
    // once it is hidden.
    StopAllRoutines();
    noThanksButton->Deactivate();
    nextButton->Activate();
    chara->MyModel().PlayDance();
    confettiEffect->Play();
}

void NewSkinViewer::OnNextButton() {
    // A declined offer also leads to a new choice of target, before the next level is shown.
    newSkinSelector->UpdateTaget();
    ThisGameManager::GetInstance().ShowNextLevel();
}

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
    Engine::Destroy(chara->Owner());
    halo->StopRotation();
    SetShown(false);
}

void NewSkinViewer::ShowUI() {
    getButton->Activate();
    getButton->PlayAppeal();
    noThanksButton->Deactivate();
    nextButton->Deactivate();
    Zandrix::DoAfterSeconds(*this, SecondsBeforeNoThanks, [this] { noThanksButton->Activate(); });
}

void NewSkinViewer::ShowSkin() {
    info = newSkinSelector->CurrentLockedSkin();
    if (!info) {
        throw std::logic_error("there is no locked skin to offer");
    }
    chara = ReplicaChara::Make(info->skins.front(), *skinViewerPoint);
    chara->MyModel().BeFunny(0.1f);
    chara->MyModel().BeSmileFace(0);
}

void NewSkinViewer::OnTapGetButton() {
    if (std::exchange(isWatchingVideo, true)) {
        return;
    }
    const auto onSuccess = [this](const Zandrix::Ads::AdReward&) {
        isWatchingVideo = false;
        GetSkin();
    };
    const auto onFailure = [this](Zandrix::Ads::AdError) { isWatchingVideo = false; };
    Zandrix::Ads::AdManager::Instance().ShowRewardBasedVideoWithKey(
        VelmoraAdManager::GetSkinKey, Engine::Tied(*this, onSuccess), Engine::Tied(*this, onFailure));
}

void NewSkinViewer::GetSkin() {
    SkinDataManager& store = SkinDataManager::Instance();
    const SkinGroup group = newSkinSelector->CurrentSkinGroup();
    if (store.Unlock(group, info->id)) {
        store.UpdateCurrentSkin(group, {group, info->id, 0});
        store.UpdateCharaModel(group);
        newSkinSelector->UpdateTaget();
    }
    getButton->Deactivate();
    StopAllRoutines();
    noThanksButton->Deactivate();
    nextButton->Activate();
    chara->MyModel().PlayDance();
    confettiEffect->Play();
}

void NewSkinViewer::OnNextButton() {
    // Leaving while a video is on its way would have it pay for whatever skin is picked next.
    if (!isWatchingVideo) {
        newSkinSelector->UpdateTaget();
        ThisGameManager::GetInstance().ShowNextLevel();
    }
}

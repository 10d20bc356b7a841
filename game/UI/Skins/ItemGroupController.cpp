/*
 * Ties the skin pages, their tabs, the worn skin and the coin balance together. Prepare builds the
 * pages once, Activate starts from the worn skin, and taps then change only currentSkinGroup and
 * currentSkinInfo until Deactivate writes them to the store. The page index, the tab id and the
 * position in itemGroupList are the same number, and CurrentGroup depends on that. A roulette run
 * is marked by the active guardImage: OnTapRandomUnlock raises it, and OnRandomUnlockedCallback
 * lowers it and moves the price on.
 */
#include "game/UI/Skins/ItemGroupController.h"

#include "engine/core/Log.h"
#include "framework/Ads/VelmoraAdManager.h"
#include "framework/Common/MoneyManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "framework/Skin/SkinDataManager.h"
#include "game/UI/Skins/ResetPose.h"
#include "game/UI/Skins/ShowRoom.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Common/CappedSum.h"
#include "sdk/Storages/EncryptedPrefs.h"

using Velmora::MoneyManager;
namespace EncryptedPrefs = Zandrix::IOUtility::EncryptedPrefs;

namespace {

// One video does not cover the first price of 450, while two bring 600. The coins earned and the
// number handed to the effect are set separately.
constexpr int VideoCoins = 300;
constexpr int VideoCoinsShown = 15;

void SetShown(Velmora::GuiParts& part, bool shown) {
    shown ? part.Activate() : part.Deactivate();
}

} // namespace

void ItemGroupController::Describe(Engine::Fields<ItemGroupController>& fields) {
    using Self = ItemGroupController;
    fields.Add("tabList", &Self::tabList)
        .Add("groupSpanwer", &Self::groupSpanwer)
        .Add("groupTypeList", &Self::groupTypeList)
        .Add("scrollSnap", &Self::scrollSnap)
        .Add("skinViewerPoint", &Self::skinViewerPoint)
        .Add("prevButton", &Self::prevButton)
        .Add("nextButton", &Self::nextButton)
        .Add("priceText", &Self::priceText)
        .Add("guardImage", &Self::guardImage)
        .Add("randomUnlockButton", &Self::randomUnlockButton)
        .Add("onColor", &Self::onColor)
        .Add("offColor", &Self::offColor)
        .Add("onColorOfShadow", &Self::onColorOfShadow)
        .Add("offColorOfShadow", &Self::offColorOfShadow)
        .Add("conffetiEffect", &Self::conffetiEffect)
        .Add("addCoinButton", &Self::addCoinButton)
        .Add("coinEffect", &Self::coinEffect)
        .Action("OnTapPrevPage", &Self::OnTapPrevPage)
        .Action("OnTapNextPage", &Self::OnTapNextPage);
}

void ItemGroupController::Prepare() {
    std::vector<Engine::Asset<Engine::Sprite>> thumbnails;
    // The order of groupTypeList fixes the page numbers. Each call appends pages, so a second one
    // would double them.
    for (const SkinGroup type : groupTypeList) {
        const auto group = itemGroupList.emplace_back(groupSpanwer->Spawn()->GetComponent<ItemGroup>());
        ResetPose(group->Owner());
        group->Prepare(type, *skinViewerPoint, std::bind_front(&ItemGroupController::OnSelectItemIcon, this));
        thumbnails.push_back(group->Thumbnail());
    }
    randomUnlockButton->onClick.Subscribe(*this, [this] { OnTapRandomUnlock(); });
    addCoinButton->onClick.Subscribe(*this, [this] { OnTapAddCoin(); });
    useCount = EncryptedPrefs::LoadEncryptedInt(Key);
    if (useCount < 0) {
        // Counted up from below 0, the first price would be asked again and again.
        Engine::Log::Warning("ItemGroupController: the stored \"{}\" is {}; taking it as 0", Key, useCount);
        useCount = 0;
    }
    UpdateCurrentPrice();

    const auto pageCount = static_cast<int>(itemGroupList.size());
    scrollSnap->InitPages(pageCount, 1);
    // A single page gets no tabs. currentTab then stays empty, CurrentPage gives 0 and OnSelect
    // returns at once.
    if (pageCount > 1) {
        scrollSnap->OnFinishDrag.Subscribe(*this, [this](int page) { OnSelect(tabList->Tab(page)); });
        currentTab = tabList->Prepare(thumbnails, [this](ItemTabButton& tab) { OnSelect(tab); });
    }
    UpdatePageButtonState();
}

void ItemGroupController::Activate() {
    // The new-skin screen may have changed the skin since the viewer was last open.
    SelectWornSkin();
    // All pages refresh their locks and marks, but only the one in front may put its skin on the
    // viewer.
    for (const auto& group : itemGroupList) {
        group->Activate(group.Get() == &CurrentGroup());
    }
    if (currentTab) {
        currentTab->On();
    }
    // The worn skin may be on the other page. Nothing is marked here then, so the viewer is given
    // its model directly; currentSkinInfo was filled by SelectWornSkin above.
    if (!CurrentGroup().HasCurrentIcon()) {
        skinViewerPoint->ShowModel(currentSkinInfo->skins.front());
    }
    UpdateButtonState();
    scrollSnap->SetPagePosition(CurrentPage(), 0);
}

void ItemGroupController::Deactivate() {
    for (const auto& group : itemGroupList) {
        group->DecideItem();
        group->Deactivate();
    }
    randomUnlockButton->StopAppeal();

    SkinDataManager& store = SkinDataManager::Instance();
    // The store is written only when the selection differs from what is worn. Where the store had
    // no current skin, the selection is the table's first entry by default, and closing puts that
    // on.
    if (currentSkinGroup != store.CurrentCharaModelSkinGroup() ||
        currentSkinInfo != store.GetCurrentSkinInfo(currentSkinGroup)) {
        store.UpdateCurrentSkin(currentSkinGroup, {currentSkinGroup, currentSkinInfo->id, 0});
        store.UpdateCharaModel(currentSkinGroup);
    }
}

void ItemGroupController::OnSelect(ItemTabButton& tab) {
    // Dragging and tapping both lead here, so a page change that is reported again for the tab
    // already in front has no effect.
    if (!currentTab || currentTab.Get() == &tab) {
        return;
    }
    // CurrentGroup follows currentTab, so the old page must be closed before the tab is replaced
    // and the new one opened after.
    CurrentGroup().Deactivate();
    currentTab->Off();
    currentTab = tab;
    tab.On();
    CurrentGroup().Activate();
    // Coming back to a page marks the worn skin again, and what is marked must be what is put on.
    if (CurrentGroup().HasCurrentIcon()) {
        SelectWornSkin();
    }
    Velmora::VelmoraVibration::Instance().LightVibrate();

    // The special skins are not for sale.
    const bool isShop = tab.Id() == 0;
    SetShown(*randomUnlockButton, isShop);
    SetShown(*addCoinButton, isShop);
    if (isShop) {
        UpdateButtonState();
    }
    UpdatePageButtonState();
    // Snap takes a distance: from page 0 to tab 1 it is 1, and back it is -1. After a drag the
    // scroll is already there and no snap is needed.
    if (scrollSnap->HIndex() != tab.Id()) {
        scrollSnap->Snap(tab.Id() - scrollSnap->HIndex());
    }
}

void ItemGroupController::OnSelectItemIcon(SkinGroup skinGroup, const SkinInfo& info) {
    currentSkinGroup = skinGroup;
    currentSkinInfo = &info;
}

void ItemGroupController::SelectWornSkin() {
    SkinDataManager& store = SkinDataManager::Instance();
    const SkinGroup group = store.CurrentCharaModelSkinGroup();
    const SkinInfo* worn = store.GetCurrentSkinInfo(group);
    // Without a current skin the first of the table stands in. An empty table makes at() throw.
    OnSelectItemIcon(group, worn ? *worn : store.GetTable(group).SkinList().at(0));
}

void ItemGroupController::OnTapRandomUnlock() {
    // A page with nothing locked must be turned away here: its routine would end without calling
    // back, and guardImage would stay up and keep the roulette marked as running.
    if (IsRouletteRunning() || !MoneyManager::Instance().IsEnoughMoney(CurrentPrice()) ||
        !CurrentGroup().HasLockedItem()) {
        return;
    }
    guardImage->SetActive(true);
    StartRoutine(CurrentGroup().RandomUnlock(std::bind_front(&ItemGroupController::OnRandomUnlockedCallback, this)));
    // Still the price that was checked above. useCount rises in the callback, which cannot come
    // before the routine has waited at least a frame.
    MoneyManager::Instance().SpendMoney(CurrentPrice());
    randomUnlockButton->StopAppeal();
}

void ItemGroupController::OnRandomUnlockedCallback(SkinGroup skinGroup, BaseItemIcon& target) {
    guardImage->SetActive(false);
    // Moves the price on before the button is updated, so that the button is judged by the next
    // price and not by the one just paid.
    OnPaid();
    UpdateButtonState();
    Velmora::VelmoraVibration::Instance().LightVibrate();
    OnSelectItemIcon(skinGroup, dynamic_cast<ItemIcon&>(target).MySkinInfo());
    conffetiEffect->Play();
}

// The prices run 450, 750, 1000, 1500 and 2000. After the first purchase useCount is 1 and the
// next costs 750; from the fifth purchase on it stays at 2000.
void ItemGroupController::OnPaid() {
    useCount = Zandrix::CappedSum(useCount, 1);
    EncryptedPrefs::SaveEncryptedInt(Key, useCount);
    UpdateCurrentPrice();
}

void ItemGroupController::OnTapAddCoin() {
    const auto pay = [this](const Zandrix::Ads::AdReward&) {
        coinEffect->PlayEffect(VideoCoinsShown);
        MoneyManager::Instance().Earn(VideoCoins);
        // The coins may now cover the price, so the button is judged again.
        UpdateButtonState();
    };
    // Only a request that listens for failure has a missing video reported to analytics.
    Zandrix::Ads::AdManager::Instance().ShowRewardBasedVideoWithKey(
        VelmoraAdManager::AddCoinKey, Engine::Tied(*this, pay), [](Zandrix::Ads::AdError) {});
}

void ItemGroupController::UpdatePageButtonState() {
    SetShown(*prevButton, CurrentPage() != 0);
    SetShown(*nextButton, CurrentPage() == 0);
}

void ItemGroupController::UpdateCurrentPrice() {
    priceText->SetText(std::to_string(CurrentPrice()));
}

void ItemGroupController::UpdateButtonState() {
    // This decides only how the button looks and whether it takes touches. OnTapRandomUnlock
    // checks the balance again with IsEnoughMoney.
    const bool isAffordable = MoneyManager::Instance().IsEnoughMoneyOnView(CurrentPrice());
    if (isAffordable) {
        randomUnlockButton->PlayAppeal();
    }
    randomUnlockButton->UpdateRaycastTarget(isAffordable);
    randomUnlockButton->ChangeColor(isAffordable ? onColor : offColor,
                                    isAffordable ? onColorOfShadow : offColorOfShadow);
}

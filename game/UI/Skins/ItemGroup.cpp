/*
 * Builds a page of skin icons, tracks which one is selected and runs the roulette that unlocks a
 * locked one. Prepare spawns an icon for each skin in the group's table, and Activate brings locks
 * and selection in line with the store each time. A tap and a roulette win both end in
 * OnTapItemCallback, which moves the selection, shows the skin and tells the owner through
 * onSelectCallback. Nothing here puts a skin on.
 */
#include "game/UI/Skins/ItemGroup.h"

#include "engine/core/math/Random.h"
#include "framework/Common/VelmoraVibration.h"
#include "framework/Skin/SkinDataManager.h"
#include "game/UI/Skins/ResetPose.h"
#include "game/UI/Skins/RewardNewSkinSelector.h"
#include "game/UI/Skins/ShowRoom.h"
#include "sdk/Common/EnumerableExtensions.h"

namespace {

constexpr int FewestHops = 18;
constexpr int MostHops = 20;

/// `progress` is the share of the hops that have been made.
int FramesOfHop(float progress) {
    // With 20 hops, hops 0 to 7 last 4 frames, 8 to 11 last 5, 12 to 15 last 8 and 16 to 19 last
    // 11, which makes 128 frames.
    return progress < 0.4f ? 4 : progress < 0.6f ? 5 : progress < 0.8f ? 8 : 11;
}

} // namespace

void ItemGroup::Prepare(SkinGroup groupType, SkinViewerPoint& point, SelectCallback action) {
    skinGroup = groupType;
    skinViewerPoint = point;
    // Reads skinGroup to choose the table, so the group has to be set first.
    Prepare();
    onSelectCallback = std::move(action);
}

void ItemGroup::Prepare() {
    SkinDataManager& store = SkinDataManager::Instance();
    const auto page = GetComponentBelow<ItemPage>();
    ResetPose(page->Owner());
    iconList.clear();
    for (const SkinInfo& info : store.GetTable(skinGroup).SkinList()) {
        const auto icon = page->ItemSpawner().Spawn()->GetComponent<ItemIcon>();
        icon->Prepare(
            store.IsUnlocked(skinGroup, info.id), [this](BaseItemIcon& target) { OnTapItemCallback(target); },
            skinGroup, info);
        iconList.emplace_back(icon);
    }
}

void ItemGroup::Activate(bool showingPage) {
    SkinDataManager& store = SkinDataManager::Instance();
    // Stays null unless the worn model is from this group, so pages of other groups end up with
    // nothing selected.
    const SkinInfo* worn =
        store.CurrentCharaModelSkinGroup() == skinGroup ? store.GetCurrentSkinInfo(skinGroup) : nullptr;
    ReleaseCurrentIcon();
    for (const auto& icon : iconList) {
        // Skins can be unlocked elsewhere between visits, so the lock is refreshed before
        // IsUnlocked is asked below.
        icon->UpdateUnlockState(store.IsUnlocked(skinGroup, icon->MyId()));
        if (worn && worn->id == icon->MyId() && icon->IsUnlocked()) {
            currentIcon = icon.As<ItemIcon>();
        }
    }
    if (currentIcon) {
        currentIcon->OnSelect();
        if (showingPage) {
            ShowSkinOnViewer(currentIcon->MySkinInfo());
        }
    }
}

void ItemGroup::OnTapItemCallback(BaseItemIcon& target) {
    if (!target.IsUnlocked() || (currentIcon && currentIcon->MyId() == target.MyId())) {
        return;
    }
    ReleaseCurrentIcon();
    target.OnSelect();
    currentIcon = dynamic_cast<ItemIcon&>(target);
    ShowSkinOnViewer(currentIcon->MySkinInfo());
    onSelectCallback(skinGroup, currentIcon->MySkinInfo());
    Velmora::VelmoraVibration::Instance().LightVibrate();
}

Engine::Routine ItemGroup::RandomUnlock(UnlockCallback onSuccess) {
    auto locked = iconList;
    // Works on a copy, so the page keeps its full list of icons.
    std::erase_if(locked, [](const auto& icon) { return icon->IsUnlocked(); });
    // Past this point the list is a divisor through its size, so it must not be empty.
    if (locked.empty()) {
        co_return;
    }
    const int frashCount = Engine::Random::Shared().Range(FewestHops, MostHops + 1);
    ReleaseCurrentIcon();
    co_await Engine::NextFrame{};

    locked = Zandrix::EnumerableExtensions::Shuffle(locked);
    for (int hop = 0; hop < frashCount; ++hop) {
        // A copy of the reference: the shuffle below may move the icon, yet the same one is
        // released at the end of the hop.
        const auto lit = locked[hop % locked.size()];
        lit->OnSelect();
        if (hop > 0 && hop % locked.size() == 0) {
            locked = Zandrix::EnumerableExtensions::Shuffle(locked);
        }
        for (int frames = FramesOfHop(static_cast<float>(hop) / static_cast<float>(frashCount)); frames > 0; --frames) {
            co_await Engine::NextFrame{};
        }
        lit->OnRelease();
    }

    // The winner is the next in the order, not the last one lit. With 5 locked icons and 18 hops,
    // the last hop lights index 2 and index 3 wins.
    auto& winner = dynamic_cast<ItemIcon&>(*locked[frashCount % locked.size()]);
    SkinDataManager& store = SkinDataManager::Instance();
    // The store comes first because the selector may look for another locked skin at once. The
    // icon has to be unlocked before OnTapItemCallback, which ignores locked ones.
    store.Unlock(skinGroup, winner.MyId());
    winner.OnUnlock();
    store.MyRewardNewSkinSelector()->OnUnlocked(winner.MySkinInfo(), skinGroup);
    OnTapItemCallback(winner);
    onSuccess(skinGroup, winner);
}

void ItemGroup::ReleaseCurrentIcon() {
    if (const auto icon = std::exchange(currentIcon, {})) {
        icon->OnRelease();
    }
}

void CharactorGroup::ShowSkinOnViewer(const SkinInfo& info) {
    skinViewerPoint->ShowModel(info.skins.front());
}

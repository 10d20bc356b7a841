#pragma once

#include "framework/Spawner/Spawner.h"
#include "game/UI/Skins/ItemIcon.h"

/// Holds the icons of a page.
class ItemPage : public Engine::Component {
public:
    static void Describe(Engine::Fields<ItemPage>& fields) { fields.Add("itemSpawner", &ItemPage::itemSpawner); }

    Velmora::Spawner& ItemSpawner() const { return *itemSpawner; }

private:
    Engine::Ref<Velmora::Spawner> itemSpawner;
};

/// A page of the viewer.
class BaseItemGroup : public Engine::Component {
public:
    using UnlockCallback = std::function<void(SkinGroup, BaseItemIcon&)>;

    static void Describe(Engine::Fields<BaseItemGroup>& fields) { fields.Add("thumbnail", &BaseItemGroup::thumbnail); }

    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return thumbnail; }
    virtual int MaxItemAmount() const { return static_cast<int>(iconList.size()); }
    virtual int UnlockedItemAmount() const {
        return static_cast<int>(std::ranges::count_if(iconList, [](const auto& icon) { return icon->IsUnlocked(); }));
    }
    bool HasLockedItem() const { return UnlockedItemAmount() < MaxItemAmount(); }

    virtual void Prepare() {}
    /// Brings the page up to date; when it is the one that shows, its selected skin goes into the show room.
    virtual void Activate(bool /*showingPage*/) {}
    virtual void Activate() { Activate(true); }
    virtual void Deactivate() {}
    virtual void OnTapItemCallback(BaseItemIcon& /*target*/) {}
    virtual void DecideItem() {}
    virtual void ShowSkinOnViewer(const SkinInfo& /*info*/) {}
    virtual Engine::Routine RandomUnlock(UnlockCallback /*onSuccess*/) { co_await Engine::NextFrame{}; }

protected:
    std::vector<Engine::Ref<BaseItemIcon>> iconList; ///< In the order of the skin table.

private:
    Engine::Asset<Engine::Sprite> thumbnail; ///< For its tab.
};

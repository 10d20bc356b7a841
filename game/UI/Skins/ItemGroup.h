#pragma once

#include "game/UI/Skins/BaseItemGroup.h"

class SkinViewerPoint;

/// The page of one group of skins, on which the player picks one that is owned or lets the roulette unlock another.
class ItemGroup : public BaseItemGroup {
public:
    using SelectCallback = std::function<void(SkinGroup, const SkinInfo&)>;
    using BaseItemGroup::Activate;

    SkinGroup MyGroupType() const { return skinGroup; }
    bool HasCurrentIcon() const { return static_cast<bool>(currentIcon); }

    void Prepare(SkinGroup groupType, SkinViewerPoint& point, SelectCallback action);
    void Prepare() override;
    void Activate(bool showingPage) override;
    void OnTapItemCallback(BaseItemIcon& target) override;
    /// The highlight hops over the locked icons, ever slower, and unlocks the one that it stops on.
    /// With none locked it never calls back.
    Engine::Routine RandomUnlock(UnlockCallback onSuccess) override;

protected:
    Engine::Ref<SkinViewerPoint> skinViewerPoint;

private:
    void ReleaseCurrentIcon();

    SkinGroup skinGroup = SkinGroup::Character;
    Engine::Ref<ItemIcon> currentIcon;
    SelectCallback onSelectCallback;
};

/// A page of characters, which shows the selected one in the show room.
class CharactorGroup : public ItemGroup {
public:
    void ShowSkinOnViewer(const SkinInfo& info) override;
};

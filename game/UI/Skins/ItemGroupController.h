#pragma once

#include "engine/ui/graphics/Text.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/Effect/GetCoinEffect.h"
#include "framework/ui/Widgets/ScrollSnap.h"
#include "game/UI/Buttons/RewardButton.h"
#include "game/UI/Skins/ItemGroup.h"
#include "game/UI/Skins/TabButtonList.h"

#include <array>

/// Runs the skin viewer: its two pages, the selection, the price of the roulette and the coin video.
/// The selection is put on when the viewer closes.
class ItemGroupController : public Engine::Component {
public:
    static constexpr std::string_view Key = "CountOfRandomUnlock";

    static void Describe(Engine::Fields<ItemGroupController>& fields);

    /// Of the next random unlock.
    int CurrentPrice() const {
        return priceIndex[static_cast<std::size_t>(std::clamp<int>(useCount, 0, priceIndex.size() - 1))];
    }

    bool IsRouletteRunning() const { return guardImage->IsActiveSelf(); }

    /// Builds the pages, once.
    void Prepare();
    void Activate();
    void Deactivate();

    /// Turns to the tab's page.
    void OnSelect(ItemTabButton& tab);
    /// -1 turns back and 1 turns on.
    void OnTapTransPageButton(int id) { scrollSnap->Snap(id); }
    void OnTapRandomUnlock();
    void OnTapAddCoin();

private:
    static constexpr std::array priceIndex{450, 750, 1000, 1500, 2000};

    int CurrentPage() const { return currentTab ? currentTab->Id() : 0; }
    ItemGroup& CurrentGroup() const { return *itemGroupList.at(static_cast<std::size_t>(CurrentPage())); }

    void OnTapPrevPage() { OnTapTransPageButton(-1); }
    void OnTapNextPage() { OnTapTransPageButton(1); }
    void OnSelectItemIcon(SkinGroup skinGroup, const SkinInfo& info);
    void SelectWornSkin();
    void OnRandomUnlockedCallback(SkinGroup skinGroup, BaseItemIcon& target);
    void OnPaid();

    void UpdatePageButtonState();
    void UpdateCurrentPrice();
    void UpdateButtonState();

    Engine::Ref<TabButtonList> tabList;
    Engine::Ref<Velmora::Spawner> groupSpanwer;
    std::vector<SkinGroup> groupTypeList; ///< One to a page.
    Engine::Ref<ScrollSnap> scrollSnap;
    Engine::Ref<SkinViewerPoint> skinViewerPoint;
    Engine::Ref<Velmora::ButtonParts> prevButton;
    Engine::Ref<Velmora::ButtonParts> nextButton;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::SceneObject> guardImage; ///< Takes all touches while the roulette runs.
    Engine::Ref<AppealButton> randomUnlockButton;
    Engine::Color onColor{0.8327132f, 0.1411765f, 1, 1};
    Engine::Color offColor{0.7333333f, 0.7333333f, 0.7372549f, 1};
    Engine::Color onColorOfShadow{0.6745098f, 0.078431375f, 0.9490196f, 1};
    Engine::Color offColorOfShadow{0.3882353f, 0.3882353f, 0.3882353f, 1};
    Engine::Ref<Velmora::BaseEffect> conffetiEffect;
    Engine::Ref<RewardButton> addCoinButton;
    Engine::Ref<GetCoinEffect> coinEffect;

    std::vector<Engine::Ref<ItemGroup>> itemGroupList;
    Engine::Ref<ItemTabButton> currentTab; ///< Empty when there is only one page.
    const SkinInfo* currentSkinInfo = nullptr;
    SkinGroup currentSkinGroup = SkinGroup::Character;
    int useCount = 0; ///< Random unlocks bought so far.
};

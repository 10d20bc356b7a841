/*
 * Runs the screen on which skins are picked. AwakeValidly builds the tabs once, while ShowGroup
 * rebuilds the tiles whenever a group is opened. A tap selects an available skin through
 * SkinManager and explains a locked one; a long press explains either. The tiles hold no state of
 * their own, so each selection is followed by a repaint from the skins' flags.
 */
#include "sdk/SkinSelector/SkinSelector.h"

#include "engine/ui/input/Button.h"
#include "sdk/Common/InputUtility.h"
#include "sdk/SkinSelector/SkinManager.h"
#include "sdk/UI/LongPressButton.h"

#include <algorithm>

namespace Zandrix::User::UI {

namespace {

template <class Item>
Item& AddItem(const Engine::Template<Item>& source, Engine::SceneObject& list, std::string_view name) {
    Item& item = *source.Instantiate({.parent = list});
    item.Owner().SetName(name);
    return item;
}

} // namespace

void SkinSelector::Describe(Engine::Fields<SkinSelector>& fields) {
    fields.Add("groupItemTemplate", &SkinSelector::groupItemTemplate)
        .Add("itemTemplate", &SkinSelector::itemTemplate)
        .Add("groupList", &SkinSelector::groupList)
        .Add("itemList", &SkinSelector::itemList)
        .Add("progressGauge", &SkinSelector::progressGauge)
        .Add("achievementText", &SkinSelector::achievementText)
        .Add("dialog", &SkinSelector::dialog)
        .Add("dragThreshold", &SkinSelector::dragThreshold)
        .Action("Hide", &SkinSelector::Hide);
}

void SkinSelector::Show() {
    Owner().SetActive(true);
    // Closes a dialog that was left open when the screen was last hidden.
    dialog->Hide();
    if (const auto& groups = SkinManager::Instance().GetSkinGroups(); !groups.empty()) {
        ShowGroup(groups.front());
    }
}

void SkinSelector::AwakeValidly() {
    InputUtility::CreateEventSystem(dragThreshold);
    for (const SkinGroup& group : SkinManager::Instance().GetSkinGroups()) {
        SkinGroupItem& tab = AddItem(groupItemTemplate, *groupList, group.part);
        tab.SetGroup(group);
        // Holding the group by reference works because the catalogue stays in place for the whole
        // run; the tiles' handlers rely on the same for their skins.
        tab.GetComponent<Engine::Button>()->onClick.Subscribe(*this, [this, &group] { ShowGroup(group); });
    }
}

void SkinSelector::ShowGroup(const SkinGroup& group) {
    for (const auto& tab : groupList->GetComponentsBelow<SkinGroupItem>()) {
        tab->Refresh(group);
    }
    // The tiles of the group shown before go first, or both groups would be listed.
    for (const auto& tile : itemList->Children()) {
        Engine::Destroy(tile);
    }
    for (const Skin& skin : group.skins) {
        SkinItem& tile = AddItem(itemTemplate, *itemList, skin.Name());
        tile.SetSkin(skin);
        tile.GetComponent<Engine::Button>()->onClick.Subscribe(*this, [this, &skin] { OnTap(skin); });
        tile.GetComponent<Zandrix::UI::LongPressButton>()->onLongPress.Subscribe(*this,
                                                                                 [this, &skin] { Explain(skin); });
    }
    // SetSkin only stores the pointer, so new tiles are painted here.
    RefreshItems();

    const auto available = std::ranges::count_if(group.skins, &Skin::IsAvailable);
    // With 3 of 12 skins available the ratio is 0.25 and the label "3/12". The test also keeps an
    // empty group from dividing zero by zero.
    progressGauge->SetRatio(available > 0 ? static_cast<float>(available) / static_cast<float>(group.skins.size()) : 0);
    progressGauge->SetLabel(fmt::format("{}/{}", available, group.skins.size()));
}

void SkinSelector::OnTap(const Skin& skin) {
    // SelectSkin does not ask this itself, so it is asked before the call.
    if (skin.IsAvailable()) {
        SkinManager::Instance().SelectSkin(skin);
        // All tiles are repainted, since the skin selected before must lose its mark.
        RefreshItems();
    } else {
        Explain(skin);
    }
}

void SkinSelector::Explain(const Skin& skin) {
    dialog->Show(skin);
    // Without an achievement the text is cleared, so that the one of an earlier skin does not
    // remain.
    achievementText->SetText(skin.Achievement() ? skin.Achievement()->Description() : "");
}

void SkinSelector::RefreshItems() {
    for (const auto& tile : itemList->GetComponentsBelow<SkinItem>()) {
        tile->Refresh();
    }
}

} // namespace Zandrix::User::UI

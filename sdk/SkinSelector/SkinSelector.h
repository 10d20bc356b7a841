#pragma once

#include "sdk/Common/SingletonComponent.h"
#include "sdk/SkinSelector/SkinItem.h"
#include "sdk/SkinSelector/SkinSelectorDialog.h"

namespace Zandrix::User::UI {

/// The screen on which the player picks skins: a tab for each group, and a tile for each skin of the current one.
class SkinSelector : public SingletonComponent<SkinSelector> {
public:
    static void Describe(Engine::Fields<SkinSelector>& fields);

    /// Opens on the first group.
    void Show();
    void Hide() { Owner().SetActive(false); }

private:
    void AwakeValidly() override;
    void ShowGroup(const SkinGroup& group);
    void OnTap(const Skin& skin);
    void Explain(const Skin& skin);
    void RefreshItems();

    Engine::Template<SkinGroupItem> groupItemTemplate;
    Engine::Template<SkinItem> itemTemplate;
    Engine::Ref<Engine::SceneObject> groupList;
    Engine::Ref<Engine::SceneObject> itemList;
    Engine::Ref<Zandrix::UI::Gauge> progressGauge; ///< How much of the current group is available.
    Engine::Ref<Engine::Text> achievementText;
    Engine::Ref<SkinSelectorDialog> dialog;
    int dragThreshold = 15; ///< Pixels.
};

} // namespace Zandrix::User::UI

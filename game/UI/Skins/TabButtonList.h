#pragma once

#include "framework/Spawner/Spawner.h"
#include "framework/ui/Parts/ButtonParts.h"

/// The tab of one page of the viewer. It shows no picture.
class ItemTabButton : public Velmora::ButtonParts {
public:
    using TapCallback = std::function<void(ItemTabButton&)>;

    static void Describe(Engine::Fields<ItemTabButton>& fields);

    /// The number of its page.
    int Id() const { return id; }

    void Prepare(int pageId, const Engine::Asset<Engine::Sprite>& tabIcon, TapCallback onTapCallback);
    void OnClick() override;
    void On() { cover->SetColor(onColor); }
    void Off() { cover->SetColor(offColor); }

private:
    Engine::Color onColor;
    Engine::Color offColor;
    Engine::Ref<Engine::Image> cover;

    TapCallback onTapAction;
    int id = 0;
};

/// The row of tabs.
class TabButtonList : public Engine::Component {
public:
    static void Describe(Engine::Fields<TabButtonList>& fields) {
        fields.Add("tabSpawner", &TabButtonList::tabSpawner);
    }

    /// Makes a tab for each page's thumbnail, and returns the first.
    Engine::Ref<ItemTabButton> Prepare(const std::vector<Engine::Asset<Engine::Sprite>>& tabNameList,
                                       const ItemTabButton::TapCallback& onTapCallback);
    ItemTabButton& Tab(int page) const { return *buttonList.at(static_cast<std::size_t>(page)); }

private:
    Engine::Ref<Velmora::Spawner> tabSpawner;
    std::vector<Engine::Ref<ItemTabButton>> buttonList;
};

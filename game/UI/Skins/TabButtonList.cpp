/*
 * Builds the row of page tabs and passes a tap on one to the callback given for the row. A tab
 * starts in its off colour, and OnClick() leaves any change of colour to that callback.
 */
#include "game/UI/Skins/TabButtonList.h"

#include "game/UI/Skins/ResetPose.h"

void ItemTabButton::Describe(Engine::Fields<ItemTabButton>& fields) {
    fields.Include<ButtonParts>()
        .Add("onColor", &ItemTabButton::onColor)
        .Add("offColor", &ItemTabButton::offColor)
        .Add("cover", &ItemTabButton::cover);
}

void ItemTabButton::Prepare(int pageId, const Engine::Asset<Engine::Sprite>& /*tabIcon*/, TapCallback onTapCallback) {
    id = pageId;
    onTapAction = std::move(onTapCallback);
    ResetPose(Owner());
    Off();
}

void ItemTabButton::OnClick() {
    onTapAction(*this);
    ChangeScale(Vec3{1}, Vec3{1.2f}, 0.2f);
}

Engine::Ref<ItemTabButton> TabButtonList::Prepare(const std::vector<Engine::Asset<Engine::Sprite>>& tabNameList,
                                                  const ItemTabButton::TapCallback& onTapCallback) {
    tabSpawner->RemoveAll();
    buttonList.clear();
    for (const auto& tabIcon : tabNameList) {
        const auto tab = tabSpawner->Spawn()->GetComponent<ItemTabButton>();
        // The list's size before the push serves as the page number: 0 for the first tab, 1 for
        // the next, which is also the index that Tab() looks up.
        tab->Prepare(static_cast<int>(buttonList.size()), tabIcon, onTapCallback);
        buttonList.push_back(tab);
    }
    return buttonList.empty() ? nullptr : buttonList.front();
}

#include "game/UI/Skins/TabButtonList.h"

#include "game/UI/Skins/ResetPose.h"

void ItemTabButton::Describe(Engine::Fields<ItemTabButton>& fields) {
    fields.Include<ButtonParts>()
        .Add("onColor", &ItemTabButton::onColor)
        .Add("offColor", &ItemTabButton::offColor)
        .Add("cover", &ItemTabButton::cover);
}

void ItemTabButton::Prepare(int pageId, TapCallback onTapCallback) {
    id = pageId;
    onTapAction = std::move(onTapCallback);
    ResetPose(Owner());
    Off();
}

void ItemTabButton::OnClick() {
    onTapAction(*this);
    ChangeScale(Vec3{1}, Vec3{1.2f}, 0.2f);
}

Engine::Ref<ItemTabButton> TabButtonList::Prepare(int pageCount, const ItemTabButton::TapCallback& onTapCallback) {
    tabSpawner->RemoveAll();
    buttonList.clear();
    for (int page = 0; page < pageCount; ++page) {
        buttonList.emplace_back(tabSpawner->Spawn()->GetComponent<ItemTabButton>())->Prepare(page, onTapCallback);
    }
    return buttonList.empty() ? nullptr : buttonList.front();
}

/*
 * Paints the tiles and tabs of the skin screen from catalogue entries that they point to but do
 * not own. A tile needs SetSkin before its first Refresh, which reads through the pointer. Neither
 * follows later changes by itself, so the owner calls Refresh after each.
 */
#include "sdk/SkinSelector/SkinItem.h"

namespace Zandrix::User::UI {

void SkinItem::Describe(Engine::Fields<SkinItem>& fields) {
    fields.Add("thumbnail", &SkinItem::thumbnail)
        .Add("selectedMark", &SkinItem::selectedMark)
        .Add("newMark", &SkinItem::newMark)
        .Add("availableColor", &SkinItem::availableColor)
        .Add("unavailableColor", &SkinItem::unavailableColor);
}

void SkinItem::Refresh() {
    thumbnail->SetSprite(skin->Thumbnail());
    thumbnail->SetColor(skin->IsAvailable() ? availableColor : unavailableColor);
    selectedMark->SetActive(skin->IsSelected());
    newMark->SetActive(skin->IsNew());
}

void SkinGroupItem::Describe(Engine::Fields<SkinGroupItem>& fields) {
    fields.Add("label", &SkinGroupItem::label)
        .Add("background", &SkinGroupItem::background)
        .Add("selectedColor", &SkinGroupItem::selectedColor)
        .Add("unselectedColor", &SkinGroupItem::unselectedColor);
}

void SkinGroupItem::SetGroup(const SkinGroup& value) {
    group = &value;
    label->SetText(value.part);
}

void SkinGroupItem::Refresh(const SkinGroup& current) {
    // Addresses are compared, not contents, so the caller must pass the catalogue's own group; a
    // copy would leave the tab unselected.
    background->SetColor(group == &current ? selectedColor : unselectedColor);
}

} // namespace Zandrix::User::UI

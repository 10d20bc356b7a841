/*
 * Lists the fields that skin tables are read from, checks each skin on load and looks skins up by
 * id.
 */
#include "framework/Skin/SkinTable.h"

#include "engine/render/Sprite.h"

#include <algorithm>

void SkinInfo::Describe(Engine::Fields<SkinInfo>& fields) {
    fields.Add("id", &SkinInfo::id).Add("thumbnail", &SkinInfo::thumbnail).Add("skins", &SkinInfo::skins);
}

void SkinInfo::OnLoaded(const Engine::Reader& reader) const {
    if (skins.empty()) {
        reader.Fail("needs at least one model in \"skins\"");
    }
}

void SkinTable::Describe(Engine::Fields<SkinTable>& fields) {
    fields.Add("skinGroup", &SkinTable::skinGroup).Add("skinList", &SkinTable::skinList);
}

const SkinInfo* SkinTable::GetInfo(int id) const {
    const auto found = std::ranges::find(skinList, id, &SkinInfo::id);
    return found != skinList.end() ? &*found : nullptr;
}

Engine::Template<> SkinTable::GetSkin(int id, int colorId) const {
    const SkinInfo* info = GetInfo(id);
    // With three colours, colorId 5 becomes 2 and -1 becomes 0. The clamp needs at least one
    // model, which OnLoaded checks for.
    return info ? info->skins[std::clamp(colorId, 0, static_cast<int>(info->skins.size()) - 1)] : Engine::Template<>{};
}

#pragma once

#include "engine/core/data/Resources.h"
#include "engine/core/scene/Template.h"
#include "framework/Skin/SkinData.h"

#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

struct SkinInfo {
    static void Describe(Engine::Fields<SkinInfo>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    int id = 0; ///< Stands in stored keys, so it never changes.
    Engine::Asset<Engine::Sprite> thumbnail;
    std::vector<Engine::Template<>> skins; ///< The character model in each colour; at least one.
};

/// The skins of one group, in the order in which they are shown.
class SkinTable {
public:
    static void Describe(Engine::Fields<SkinTable>& fields);

    SkinGroup MySkinGroup() const { return skinGroup; }
    const std::vector<SkinInfo>& SkinList() const { return skinList; }
    int SkinCount() const { return static_cast<int>(skinList.size()); }

    /// Null when there is none.
    const SkinInfo* GetInfo(int id) const;
    /// A colour past the last takes the last. Empty when no skin has that id.
    Engine::Template<> GetSkin(int id, int colorId) const;

private:
    SkinGroup skinGroup = SkinGroup::Character;
    std::vector<SkinInfo> skinList;
};

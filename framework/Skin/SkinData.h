/*
 * Holds the skin and colour chosen in one group, comparable and described field by field.
 */
#pragma once

#include "engine/core/data/Fields.h"

// The numbers go into stored keys, so existing ones must stay.
enum class SkinGroup { Character = 0, SpecialCharacter = 1 };

/// The stored choice of a skin within its group.
struct SkinData {
    static void Describe(Engine::Fields<SkinData>& fields) {
        fields.Add("groupType", &SkinData::groupType)
            .Add("skinId", &SkinData::skinId)
            .Add("colorId", &SkinData::colorId);
    }

    bool operator==(const SkinData&) const = default;

    SkinGroup groupType = SkinGroup::Character;
    int skinId = 0;
    int colorId = 0;
};

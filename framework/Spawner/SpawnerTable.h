#pragma once

#include "engine/core/scene/Template.h"
#include "framework/Spawner/ObjectType.h"

#include <string>
#include <vector>

namespace Velmora {

/// A row of a spawner table.
struct ObjectInfo {
    static void Describe(Engine::Fields<ObjectInfo>& fields) {
        fields.Add("type", &ObjectInfo::type).Add("template", &ObjectInfo::myTemplate);
    }

    ObjectType type = ObjectType::Null;
    Engine::Template<> myTemplate;
};

/// The templates of one spawner type.
class SpawnerTable {
public:
    static void Describe(Engine::Fields<SpawnerTable>& fields) {
        fields.Add("spawnerType", &SpawnerTable::spawnerType).Add("infoList", &SpawnerTable::infoList);
    }

    /// What the table of that type is called under "Spawner/".
    static std::string NameOf(SpawnerType type) { return "SpawnerTable_" + std::string(Engine::EnumName(type)); }

    SpawnerType MySpawnerType() const { return spawnerType; }
    const std::vector<ObjectInfo>& InfoList() const { return infoList; }

private:
    SpawnerType spawnerType = SpawnerType::MapObject;
    std::vector<ObjectInfo> infoList;
};

} // namespace Velmora

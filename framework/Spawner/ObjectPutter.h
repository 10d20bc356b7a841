#pragma once

#include "engine/core/data/Resources.h"
#include "framework/Common/SingletonComponent.h"
#include "framework/Spawner/Spawner.h"
#include "framework/Spawner/SpawnerTable.h"

#include <map>
#include <optional>

namespace Velmora {

/// Makes level objects and effects by type, from the templates in the tables under "Spawner/".
class ObjectPutter : public SingletonComponent<ObjectPutter> {
public:
    static void Describe(Engine::Fields<ObjectPutter>& fields);

    void OnCreate() override;

    /// A throw-away copy when `isDisposable`, else one from the type's pool; its `MapObject` is activated.
    /// Empty when the table or its row is missing.
    Engine::Ref<Engine::SceneObject> PutObject(SpawnerType spawnerType, ObjectType objectType,
                                               bool isDisposable = false);
    /// False, with an error logged, when the table has no row of that type.
    bool CreateSpawner(const SpawnerTable& table, ObjectType objectType);
    // These need the type's spawner to exist.
    Engine::Ref<Engine::SceneObject> Spawn(ObjectType objectType);
    Engine::Ref<Engine::SceneObject> SpawnNow(ObjectType objectType);

    Engine::Ref<Spawner> GetSpawner(ObjectType type) const;
    bool HasSpawner(ObjectType type) const { return static_cast<bool>(GetSpawner(type)); }

    void RemoveAllOnSpawnerType(SpawnerType spawnerType);
    /// The pooled objects in use; no list at all when there is no such table.
    std::optional<Spawner::Objects> GetAllCurrentActiveObjs(SpawnerType spawnerType) const;
    int CountAllCurrentActiveObj(SpawnerType spawnerType) const;

private:
    void LoadTables();
    const SpawnerTable* FindTable(SpawnerType spawnerType) const;
    std::vector<Engine::Ref<Spawner>> SpawnersOf(SpawnerType spawnerType) const;

    std::vector<Engine::Asset<SpawnerTable>> tableList; ///< Loaded at creation when the data lists none.
    std::map<ObjectType, Engine::Ref<Spawner>> spawnerDict;
};

} // namespace Velmora

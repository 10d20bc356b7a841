/*
 * Hands out level objects by type, keeping one Spawner per ObjectType in spawnerDict. A request
 * first finds the table of its SpawnerType, then creates the type's spawner from the matching row
 * if there is none yet, and takes a pooled or a throw-away copy from it. Bulk removal and counting
 * go the other way, from a table's rows to the spawners that exist for them. OnCreate must run
 * first, because it fills both the dictionary and, when the data lists none, the tables.
 */
#include "framework/Spawner/ObjectPutter.h"

#include "framework/LevelDesign/MapObject.h"

#include <algorithm>

namespace Velmora {

namespace {

// An object without a MapObject is returned as it is, so plain effects can take the same path.
Engine::Ref<Engine::SceneObject> Activated(Engine::Ref<Engine::SceneObject> object, ObjectType type) {
    if (const auto mapObject = object->GetComponent<MapObject>()) {
        mapObject->Activate(type);
    }
    return object;
}

} // namespace

void ObjectPutter::Describe(Engine::Fields<ObjectPutter>& fields) {
    fields.Add("tableList", &ObjectPutter::tableList);
}

void ObjectPutter::OnCreate() {
    SingletonComponent::OnCreate();
    SetParent(GameStructureType::LevelDesign);
    // Spawners already placed below this object are adopted, so no new one is created for their
    // types. If two share a type, the later one is kept.
    for (const auto& spawner : GetComponentsBelow<Spawner>()) {
        spawnerDict[spawner->MyObjectType()] = spawner;
    }
    if (tableList.empty()) {
        LoadTables();
    }
}

Engine::Ref<Engine::SceneObject> ObjectPutter::PutObject(SpawnerType spawnerType, ObjectType objectType,
                                                         bool isDisposable) {
    const SpawnerTable* table = FindTable(spawnerType);
    // HasSpawner is asked first because CreateSpawner overwrites the dictionary entry, which would
    // lose track of an existing pool and its copies.
    if (!table || (!HasSpawner(objectType) && !CreateSpawner(*table, objectType))) {
        return {};
    }
    // A disposable copy never enters the pool, so RemoveAllOnSpawnerType and the counts below do
    // not see it.
    return isDisposable ? SpawnNow(objectType) : Spawn(objectType);
}

bool ObjectPutter::CreateSpawner(const SpawnerTable& table, ObjectType objectType) {
    const auto row = std::ranges::find(table.InfoList(), objectType, &ObjectInfo::type);
    if (row == table.InfoList().end()) {
        Engine::Log::Error("error. has't {} in {}", Engine::EnumName(objectType),
                           SpawnerTable::NameOf(table.MySpawnerType()));
        return false;
    }
    Engine::SceneObject& holder = Engine::Scene::Instance().Create(row->myTemplate->Name() + "Spawner", Owner());
    const auto spawner = holder.AddComponent<Spawner>();
    // Init has to come before the first Pop, which instantiates the template set here.
    spawner->Init(objectType, row->myTemplate);
    spawnerDict[objectType] = spawner;
    return true;
}

Engine::Ref<Engine::SceneObject> ObjectPutter::Spawn(ObjectType objectType) {
    return Activated(GetSpawner(objectType)->Pop(), objectType);
}

Engine::Ref<Engine::SceneObject> ObjectPutter::SpawnNow(ObjectType objectType) {
    return Activated(GetSpawner(objectType)->SpawnNow(), objectType);
}

Engine::Ref<Spawner> ObjectPutter::GetSpawner(ObjectType type) const {
    const auto found = spawnerDict.find(type);
    return found != spawnerDict.end() ? found->second : nullptr;
}

void ObjectPutter::RemoveAllOnSpawnerType(SpawnerType spawnerType) {
    for (const auto& spawner : SpawnersOf(spawnerType)) {
        spawner->RemoveAll();
    }
}

std::optional<Spawner::Objects> ObjectPutter::GetAllCurrentActiveObjs(SpawnerType spawnerType) const {
    // No table gives nullopt, while a table with nothing in use gives an empty list.
    // CountAllCurrentActiveObj turns both into 0.
    if (!FindTable(spawnerType)) {
        return std::nullopt;
    }
    Spawner::Objects all;
    for (const auto& spawner : SpawnersOf(spawnerType)) {
        const auto inUse = spawner->GetCurrentActiveObjList();
        all.insert(all.end(), inUse.begin(), inUse.end());
    }
    return all;
}

int ObjectPutter::CountAllCurrentActiveObj(SpawnerType spawnerType) const {
    const auto all = GetAllCurrentActiveObjs(spawnerType);
    return all ? static_cast<int>(all->size()) : 0;
}

void ObjectPutter::LoadTables() {
    for (const SpawnerType type : {SpawnerType::MapObject, SpawnerType::Effect, SpawnerType::Scene}) {
        Engine::Log::Info("{}", Engine::EnumName(type));
        // A type without a table resource is skipped, and PutObject then returns empty for it.
        if (const std::string name = "Spawner/" + SpawnerTable::NameOf(type); Engine::Resources::Exists(name)) {
            tableList.push_back(Engine::Resources::Instance().Load<SpawnerTable>(name));
        }
    }
}

const SpawnerTable* ObjectPutter::FindTable(SpawnerType spawnerType) const {
    // Empty entries in the list are passed over, and the first table of the type wins.
    const auto found = std::ranges::find_if(
        tableList, [spawnerType](const auto& table) { return table && table->MySpawnerType() == spawnerType; });
    return found != tableList.end() ? found->get() : nullptr;
}

std::vector<Engine::Ref<Spawner>> ObjectPutter::SpawnersOf(SpawnerType spawnerType) const {
    std::vector<Engine::Ref<Spawner>> spawners;
    if (const SpawnerTable* table = FindTable(spawnerType)) {
        for (const ObjectInfo& row : table->InfoList()) {
            // Spawners are made on first request, so a row whose type was never asked for has none
            // and is left out.
            if (const auto spawner = GetSpawner(row.type)) {
                spawners.push_back(spawner);
            }
        }
    }
    return spawners;
}

} // namespace Velmora

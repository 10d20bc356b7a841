#pragma once

#include "engine/core/scene/Template.h"
#include "framework/Spawner/ObjectType.h"

#include <vector>

namespace Velmora {

/// A pool of copies of one template. A copy is in use while its object is active.
class Spawner : public Engine::Component {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::Fields<Spawner>& fields);

    void Init(ObjectType type, Engine::Template<> original);
    void UpdateTemplate(Engine::Template<> original) { myTemplate = std::move(original); }
    ObjectType MyObjectType() const { return objectType; }
    const Engine::Template<>& MyTemplate() const { return myTemplate; }

    /// Activates the first free copy, or adds one to the pool.
    virtual Engine::Ref<Engine::SceneObject> Pop();
    /// A throw-away copy, which the pool never reuses.
    Engine::Ref<Engine::SceneObject> SpawnNow();
    Engine::Ref<Engine::SceneObject> Spawn() { return Pop(); }
    Engine::Ref<Engine::SceneObject> Spawn(Engine::Vec3 localPosition);
    Engine::Ref<Engine::SceneObject> Spawn(Engine::Vec3 localPosition, Engine::Vec3 localEulerAngles);

    // These free copies by deactivating their objects directly, so a `MapObject` keeps its `IsActive`.
    void RemoveAll();
    void Remove(Engine::SceneObject& object) { object.SetActive(false); }

    /// Forgets the pool and destroys everything below the spawner.
    void DeleteAll();
    /// Forgets the pool.
    void Clear() { spawnList.clear(); }

    Objects GetCurrentActiveObjList() const;
    int GetCountOfCurrentActivateObj() const { return static_cast<int>(GetCurrentActiveObjList().size()); }
    /// Every active object below the spawner, parents first.
    Objects GetChildrenActiveObjList() const;

private:
    ObjectType objectType = ObjectType::Null;
    Engine::Template<> myTemplate;
    Objects spawnList;
};

} // namespace Velmora

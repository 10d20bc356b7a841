/*
 * Pools copies of one template, using each object's own active flag as the only record of whether
 * it is taken. Pop reuses an inactive copy from spawnList or instantiates a new one and stores it
 * there, while SpawnNow instantiates without storing. Deactivating a pooled object is therefore
 * enough to give it back. Init or the data must supply the template before the first copy is made.
 */
#include "framework/Spawner/Spawner.h"

#include <algorithm>
#include <iterator>

namespace Velmora {

namespace {

bool IsInUse(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->IsActiveSelf();
}

// An inactive child ends the descent, so an active object beneath it is not reported.
void CollectActiveBelow(const Engine::SceneObject& parent, Spawner::Objects& found) {
    for (Engine::SceneObject* child : parent.ChildrenView()) {
        if (child->IsActiveSelf()) {
            found.emplace_back(child);
            CollectActiveBelow(*child, found);
        }
    }
}

} // namespace

void Spawner::Describe(Engine::Fields<Spawner>& fields) {
    fields.Add("objectType", &Spawner::objectType).Add("template", &Spawner::myTemplate);
}

void Spawner::Init(ObjectType type, Engine::Template<> original) {
    objectType = type;
    myTemplate = std::move(original);
}

Engine::Ref<Engine::SceneObject> Spawner::Pop() {
    // A copy that its user took into a stage is destroyed with that stage.
    std::erase(spawnList, nullptr);
    if (const auto free = std::ranges::find_if_not(spawnList, IsInUse); free != spawnList.end()) {
        const Engine::Ref<Engine::SceneObject> object = *free;
        object->SetActive(true);
        return object;
    }
    const auto object = SpawnNow();
    // Only this line makes a copy reusable, since SpawnNow does not store what it creates.
    spawnList.push_back(object);
    return object;
}

Engine::Ref<Engine::SceneObject> Spawner::SpawnNow() {
    const auto object = myTemplate.Instantiate({.parent = Owner()});
    object->SetActive(true);
    return object;
}

Engine::Ref<Engine::SceneObject> Spawner::Spawn(Engine::Vec3 localPosition) {
    const auto object = Spawn();
    object->SetLocalPosition(localPosition);
    return object;
}

Engine::Ref<Engine::SceneObject> Spawner::Spawn(Engine::Vec3 localPosition, Engine::Vec3 localEulerAngles) {
    const auto object = Spawn(localPosition);
    object->SetLocalEulerAngles(localEulerAngles);
    return object;
}

void Spawner::RemoveAll() {
    // The loop runs over a separate list, and the check skips a copy that was destroyed while an
    // earlier one was being deactivated.
    for (const auto& object : GetCurrentActiveObjList()) {
        if (object) {
            Remove(*object);
        }
    }
}

void Spawner::DeleteAll() {
    Clear();
    // Throw-away copies still below the spawner go too, but a copy moved under another parent is
    // only forgotten.
    for (const auto& child : Owner().Children()) {
        Engine::Destroy(child);
    }
}

Spawner::Objects Spawner::GetCurrentActiveObjList() const {
    Objects inUse;
    std::ranges::copy_if(spawnList, std::back_inserter(inUse), IsInUse);
    return inUse;
}

Spawner::Objects Spawner::GetChildrenActiveObjList() const {
    Objects found;
    CollectActiveBelow(Owner(), found);
    return found;
}

} // namespace Velmora

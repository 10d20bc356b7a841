/*
 * Keeps the list of root objects, and loads, creates and finds objects in it. New objects are
 * linked first and then handed to `Lifecycle`, which works out whether they are active and calls
 * their hooks. Searches go depth first, a parent before its children, in list order.
 */
#include "engine/core/scene/Scene.h"

#include "engine/core/App.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/scene/Lifecycle.h"
#include "engine/core/scene/Template.h"
#include "engine/core/scene/TreeCopier.h"

namespace Engine {

namespace {

template <class Test>
SceneObject* FirstActive(const std::vector<SceneObject*>& objects, const Test& test) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) {
            // Skips everything below as well, since nothing under an inactive object is active.
            continue;
        }
        if (SceneObject* found = test(*object) ? object : FirstActive(object->ChildrenView(), test)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scene& Scene::Instance() {
    return AppLocal<Scene>();
}

void Scene::Load(std::string_view sceneName) {
    std::string newName(sceneName);
    // Loaded before anything is destroyed, because this can throw.
    const SceneObject& original = Detail::LoadTemplate(newName);
    // `Roots` returns a copy, as destroying edits the real list; a hook may also destroy a later
    // root, hence the test of `root`.
    for (const Ref<SceneObject>& root : Roots()) {
        if (root && !root->isKept && !name.empty()) {
            Destroy(root);
        }
    }
    name = std::move(newName);

    // All objects wake together, so that the first creation hook already finds the last of them.
    SceneObject& holder = TreeCopier::Copy(original);
    // A copy, because `Link` takes each root out of `holder.children` during the loop.
    const std::vector<SceneObject*> newRoots = holder.children;
    for (SceneObject* root : newRoots) {
        root->Link(nullptr);
    }
    // Its children have moved out by now, so only the empty holder goes.
    Destroy(holder);
    Lifecycle::Instance().Refresh(newRoots);
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    object.SetParent({});
    object.isKept = true;
}

SceneObject& Scene::Create(std::string_view objectName, Ref<SceneObject> parent) {
    SceneObject& object = ObjectTable::Instance().Adopt(std::make_unique<SceneObject>());
    object.name = objectName;
    object.Link(parent.Get());
    // The new object is inactive until this call, and stays so under an inactive parent.
    Lifecycle::Instance().Refresh({&object});
    return object;
}

Ref<SceneObject> Scene::Find(std::string_view objectName) const {
    return FirstActive(roots, [objectName](const SceneObject& object) { return object.Name() == objectName; });
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) const {
    return FirstActive(roots, [tag](const SceneObject& object) { return object.HasTag(tag); });
}

int Scene::ObjectCount() const {
    return ObjectTable::Instance().Count();
}

} // namespace Engine

#pragma once

#include "engine/core/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The objects of the running app.
class Scene {
public:
    static Scene& Instance();

    /// Replaces all objects that are not kept with the children of the template of that name, such as "scenes/Main".
    /// What was made before the first scene becomes part of it.
    /// Throws `DataError`, leaving the scene as it was, when the file is wrong.
    void Load(std::string_view sceneName);
    /// The name last loaded.
    const std::string& Name() const { return name; }
    /// Moves the object to the top of the scene, where it survives `Load`.
    void KeepAcrossLoads(SceneObject& object);

    /// An active object with no components, at the origin of its parent.
    SceneObject& Create(std::string_view objectName, Ref<SceneObject> parent = {});

    std::vector<Ref<SceneObject>> Roots() const { return {roots.begin(), roots.end()}; }
    /// The list itself, for walks that change nothing.
    const std::vector<SceneObject*>& RootsView() const { return roots; }

    /// The first active object of that name.
    Ref<SceneObject> Find(std::string_view objectName) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;

    template <class T>
    Ref<T> FindComponent(Search search = Search::Active) const {
        for (const SceneObject* root : roots) {
            if (const auto found = Counts(*root, search) ? root->GetComponentBelow<T>(search) : Ref<T>{}) {
                return found;
            }
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        for (const SceneObject* root : roots) {
            if (Counts(*root, search)) {
                const auto found = root->GetComponentsBelow<T>(search);
                all.insert(all.end(), found.begin(), found.end());
            }
        }
        return all;
    }

    /// How many scene objects and components are alive, those of loaded templates included.
    int ObjectCount() const;

private:
    friend class SceneObject;

    static bool Counts(const SceneObject& root, Search search) { return search == Search::All || root.IsActive(); }

    std::string name;
    std::vector<SceneObject*> roots;
};

} // namespace Engine

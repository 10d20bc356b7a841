#pragma once

#include "engine/core/Ref.h"
#include "engine/core/data/ClassInfo.h"
#include "engine/core/scene/Layer.h"
#include "engine/core/scene/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

/// Whether a search also looks at inactive objects.
enum class Search { Active = 0, All = 1 };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose = 0, LocalPose = 1 };

/// A named node of the scene with a pose and a list of components. `Scene::Create` and `Instantiate` make them.
class SceneObject final : public Object, public Transform {
public:
    static constexpr std::string_view Untagged = "Untagged";

    const std::string& Name() const override { return name; }
    void SetName(std::string_view value) { name = value; }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;

    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view value) const { return tag == value; }

    Layer MyLayer() const { return layer; }
    void SetLayer(Layer value);

    /// The object's own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Whether the object and all above it are switched on.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return parent; }
    /// An empty parent is the top of the scene. The object becomes the last of its new siblings.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// A copy, so that the caller may change the hierarchy while it walks the list.
    std::vector<Ref<SceneObject>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<SceneObject*>& ChildrenView() const { return children; }
    /// By a path of names such as "Arm/Hand", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;

    /// On an active object the component's creation hook runs inside this call, after `prepare` has set it up.
    template <class T>
    Ref<T> AddComponent(const std::type_identity_t<std::function<void(T&)>>& prepare = {}) {
        auto& component = static_cast<T&>(Attach(ClassInfo::Of<T>()));
        if (prepare) {
            prepare(component);
        }
        Wake(component);
        return component;
    }

    /// The list itself, for walks that change nothing.
    const std::vector<Component*>& ComponentsView() const { return components; }

    // `T` is a class or an interface. A search below goes parents first, includes the object itself, and
    // passes over the children that are switched off unless told otherwise.

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(&SceneObject::VisitOwn, Search::All);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Every<T>(&SceneObject::VisitOwn, Search::All);
    }
    template <class T>
    Ref<T> GetComponentBelow(Search search = Search::Active) const {
        return First<T>(&SceneObject::VisitBelow, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsBelow(Search search = Search::Active) const {
        return Every<T>(&SceneObject::VisitBelow, search);
    }
    /// On the object itself or the nearest one above it.
    template <class T>
    Ref<T> GetComponentAbove(Search search = Search::Active) const {
        return First<T>(&SceneObject::VisitAbove, search);
    }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    friend class TreeCopier;
    friend class TreeLoader;

    /// Returns true to end the walk.
    using Visitor = std::function<bool(Object&)>;
    using Walk = bool (SceneObject::*)(Search, const Visitor&) const;

    bool VisitOwn(Search search, const Visitor& visit) const;
    bool VisitBelow(Search search, const Visitor& visit) const;
    bool VisitAbove(Search search, const Visitor& visit) const;

    template <class T>
    Ref<T> First(Walk walk, Search search) const {
        Ref<T> found;
        (this->*walk)(search, [&found](Object& component) {
            found = Ref<Object>(component).As<T>();
            return static_cast<bool>(found);
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> Every(Walk walk, Search search) const {
        std::vector<Ref<T>> found;
        (this->*walk)(search, [&found](Object& component) {
            if (const auto match = Ref<Object>(component).As<T>()) {
                found.push_back(match);
            }
            return false;
        });
        return found;
    }

    Component& Attach(const ClassInfo& type);
    static void Wake(Component& component);
    std::vector<SceneObject*>* Siblings() const;
    /// Moves the object in the hierarchy, and nothing else. A null parent is the top of the scene.
    void Link(SceneObject* newParent);
    void Unlink();

    std::string name;
    std::string tag{Untagged};
    Layer layer;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isRoot = false; ///< Listed at the top of the scene. A template's top object is not, so it never wakes.
    bool isDying = false;
    bool isKept = false; ///< Survives the loading of another scene.
};

/// Takes effect at once, for all below the object too: destruction hooks run, references read empty, routines stop,
/// and searches no longer see it. Does nothing for an empty reference.
void Destroy(Ref<SceneObject> object);
/// Destroys the component alone.
void Destroy(Ref<Component> component);

} // namespace Engine

/*
 * Keeps the tree of objects: parent and child links, the component lists, and the walks that
 * searches are built on. `Link` and `Unlink` change the structure alone; public changes such as
 * `SetParent` and `SetActive` follow up with `Lifecycle::Refresh`, which brings active flags and
 * hooks into line. Objects and components are owned by `ObjectTable`, and the lists here hold
 * plain pointers.
 */
#include "engine/core/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/scene/Lifecycle.h"
#include "engine/core/scene/Scene.h"

#include <stdexcept>

namespace Engine {

namespace {

/// `wanted / unit` on each axis, and `otherwise` on an axis that is scaled to nothing.
Vec3 ScaleToGet(Vec3 wanted, Vec3 unit, Vec3 otherwise) {
    for (int axis = 0; axis < 3; ++axis) {
        // False for zero, subnormal, infinite and NaN values, so the division has a usable
        // divisor. Wanted 6 over unit 2 gives 3; over unit 0 the old value stays.
        if (std::isnormal(unit[axis])) {
            otherwise[axis] = wanted[axis] / unit[axis];
        }
    }
    return otherwise;
}

} // namespace

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(Layer value) {
    if (std::exchange(layer, value) != value) {
        for (Component* component : components) {
            Lifecycle::NotifyRearranged(*component);
        }
    }
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    Lifecycle::Instance().Refresh({this});
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (isDying || newParent.Get() == parent) {
        return;
    }
    // Also true for the object itself. A loop in the tree would make `Path`, `IsWithin` and other
    // walks recurse without end.
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("\"{}\" cannot become a child of \"{}\", which is below it", Path(), newParent->Path());
        return;
    }
    // Read before `Link`, since the world pose depends on the parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(newParent.Get());
    if (keep == Keep::WorldPose) {
        const Vec3 scaleBefore = LocalScale();
        // With a local scale of 1, `WorldScale` below reads what the new parents contribute. To
        // keep a world scale of 6 under a parent scaled by 2, the local scale becomes 3.
        SetLocalScale(Vec3{1});
        SetPose(position, rotation);
        SetLocalScale(ScaleToGet(scale, WorldScale(), scaleBefore));
    }
    VisitBelow(Search::Active, [](Object& component) {
        Lifecycle::NotifyRearranged(static_cast<Component&>(component));
        // False keeps the walk going; true would end it at the first component.
        return false;
    });
    // The new parent may differ from the old one in being active, so this object may have to wake
    // or sleep.
    Lifecycle::Instance().Refresh({this});
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash `substr` takes the whole path. The first child of that name is followed,
    // active or not, and later ones of the same name are not tried.
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) {
        return {};
    }
    return slash == std::string_view::npos ? Ref<SceneObject>(*child) : (*child)->FindChild(path.substr(slash + 1));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    // An object that stands in no list gets 0.
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

bool SceneObject::VisitOwn(Search search, const Visitor& visit) const {
    return (isActive || search == Search::All) &&
           std::ranges::any_of(components, [&visit](Component* component) { return visit(*component); });
}

bool SceneObject::VisitBelow(Search search, const Visitor& visit) const {
    // The components of the starting object are visited even when it is inactive. Below it the
    // children's own switches decide, not `isActive`, so a search inside a sleeping tree goes as
    // if its top were on.
    return VisitOwn(Search::All, visit) || std::ranges::any_of(children, [&](const SceneObject* child) {
               return (child->isActiveSelf || search == Search::All) && child->VisitBelow(search, visit);
           });
}

bool SceneObject::VisitAbove(Search search, const Visitor& visit) const {
    return VisitOwn(search, visit) || (parent && parent->VisitAbove(search, visit));
}

// Adds the component without calling any hook. Its fields can be set before `Wake` hands it to
// `Lifecycle`.
Component& SceneObject::Attach(const ClassInfo& type) {
    if (isDying || !type.create) {
        throw std::logic_error(fmt::format("a {} cannot be added to \"{}\"", type.name, name));
    }
    Component& component = ObjectTable::Instance().Adopt(type.create());
    component.owner = this;
    component.type = &type;
    components.push_back(&component);
    return component;
}

void SceneObject::Wake(Component& component) {
    Lifecycle::Instance().Refresh(component);
}

// The list that this object belongs in: its parent's children, the scene's roots, or null for one
// that has neither.
std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (parent) {
        return &parent->children;
    }
    return isRoot ? &Scene::Instance().roots : nullptr;
}

void SceneObject::Link(SceneObject* newParent) {
    // Must come first: `Siblings` finds the old list through `parent` and `isRoot`, which the next
    // lines overwrite.
    Unlink();
    parent = newParent;
    isRoot = newParent == nullptr;
    Siblings()->push_back(this);
    Invalidate();
}

// Leaves `parent` as it is, so a dying object can still tell its `Path`. Calling it twice does no
// harm.
void SceneObject::Unlink() {
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
}

// An empty reference is ignored, so callers need not test for it.
void Destroy(Ref<SceneObject> object) {
    if (object) {
        Lifecycle::Instance().Destroy(*object);
    }
}

void Destroy(Ref<Component> component) {
    if (component) {
        Lifecycle::Instance().Destroy(*component);
    }
}

} // namespace Engine

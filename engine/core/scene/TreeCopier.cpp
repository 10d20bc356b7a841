/*
 * Copies a tree in two passes. CopyObject first makes a twin of each object and component and
 * notes the pairs in copies. Copy then uses those pairs to re-point references, and CopyIntoScene
 * links, places and wakes the result.
 */
#include "engine/core/scene/TreeCopier.h"

#include "engine/core/ObjectTable.h"
#include "engine/core/scene/Lifecycle.h"

namespace Engine {

SceneObject& TreeCopier::Copy(const SceneObject& original) {
    TreeCopier copier;
    SceneObject& copy = copier.CopyObject(original);
    // This waits for the whole tree, as a field may refer to something that is copied later.
    for (Component* component : copier.copiedComponents) {
        component->Class().Repoint(dynamic_cast<void*>(component), copier.copies);
    }
    return copy;
}

Ref<SceneObject> TreeCopier::CopyIntoScene(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = Copy(original);
    copy.Link(placement.parent.Get());
    // Linking comes first because SetPosition converts into the parent's space: world x 12 under
    // an unturned, unscaled parent at x 10 is stored as 2.
    if (placement.position) {
        copy.SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy.SetRotation(*placement.rotation);
    }
    // Last, so that creation hooks find the final parent and pose.
    Lifecycle::Instance().Refresh({&copy});
    return copy;
}

SceneObject& TreeCopier::CopyObject(const SceneObject& original) {
    SceneObject& copy = ObjectTable::Instance().Adopt(std::make_unique<SceneObject>());
    copies.Add(original, copy);
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.isActiveSelf = original.isActiveSelf;
    copy.SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());

    for (const Component* component : original.components) {
        Component& twin = copy.Attach(component->Class());
        twin.isEnabled = component->isEnabled;
        component->Class().Assign(dynamic_cast<const void*>(component), dynamic_cast<void*>(&twin));
        copies.Add(*component, twin);
        copiedComponents.push_back(&twin);
    }
    for (const SceneObject* child : original.children) {
        CopyObject(*child).Link(&copy);
    }
    return copy;
}

} // namespace Engine

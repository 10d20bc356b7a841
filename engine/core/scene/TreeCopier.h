#pragma once

#include "engine/core/scene/Template.h"

namespace Engine {

/// Copies trees of objects through their field lists.
class TreeCopier {
public:
    /// The copy is in no scene, so none of its hooks has run.
    static SceneObject& Copy(const SceneObject& original);
    static Ref<SceneObject> CopyIntoScene(const SceneObject& original, const Placement& placement);

private:
    SceneObject& CopyObject(const SceneObject& original);

    Copies copies;
    std::vector<Component*> copiedComponents;
};

} // namespace Engine

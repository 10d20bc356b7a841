#pragma once

#include "engine/core/scene/Component.h"

#include <vector>

namespace Engine {

/// Builds the tree that a template file describes (see `docs/data.md`): first all objects and components, then their
/// fields, so that a reference may name anything in the file.
class TreeLoader {
public:
    /// The tree is in no scene. Throws `DataError`, and then leaves nothing behind.
    static SceneObject& Load(const Reader& reader);

private:
    struct PendingFields {
        Ref<Component> component;
        Reader reader;
    };

    static SceneObject& MakeObject(const Reader& reader);
    void Shape(SceneObject& object, const Reader& reader);
    void ShapeComponent(SceneObject& object, std::string_view key, const Reader& reader);
    void Override(SceneObject& object, std::string_view path, const Reader& reader);
    void AddChild(SceneObject& parent, const std::string& name, const Reader& reader);
    void FillFields() const;

    std::vector<PendingFields> pending;
};

} // namespace Engine

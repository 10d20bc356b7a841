/*
 * Builds an object tree from data in two stages. MakeObject gives an empty object or a copy of a
 * template, and Shape changes it by the data, calling itself for overrides and children. Component
 * fields are only queued in pending on the way. FillFields reads them once the tree stands, so
 * they can refer to objects described further on.
 */
#include "engine/core/scene/TreeLoader.h"

#include "engine/core/ObjectTable.h"
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/data/References.h"
#include "engine/core/scene/TreeCopier.h"

#include <fmt/core.h>

namespace Engine {

namespace {

// The first letter tells the two kinds of key apart: an ASCII capital means a component, anything
// else a property.
bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

void ReadProperty(SceneObject& object, std::string_view key, const Reader& value) {
    if (key == "name") {
        object.SetName(value.AsString());
    } else if (key == "tag") {
        object.SetTag(value.AsString());
    } else if (key == "layer") {
        object.SetLayer(value.As<Layer>());
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "position") {
        object.SetLocalPosition(value.As<Vec3>());
    } else if (key == "rotation") {
        object.SetLocalRotation(value.As<Quat>());
    } else if (key == "scale") {
        // These three keys are handled by MakeObject and Shape, so they pass here without an
        // error.
        object.SetLocalScale(value.As<Vec3>());
    } else if (key != "template" && key != "overrides" && key != "children") {
        value.Fail("an object has no such property");
    }
}

} // namespace

SceneObject& TreeLoader::Load(const Reader& reader) {
    SceneObject& top = MakeObject(reader);
    try {
        TreeLoader loader;
        loader.Shape(top, reader);
        loader.FillFields();
    } catch (...) {
        // Children are linked before they are shaped, so destroying the top takes the half-built
        // ones along.
        Destroy(top);
        throw;
    }
    return top;
}

SceneObject& TreeLoader::MakeObject(const Reader& reader) {
    const auto base = reader.Find("template");
    if (!base) {
        return ObjectTable::Instance().Adopt(std::make_unique<SceneObject>());
    }
    const std::string& name = base->AsString();
    try {
        SceneObject& copy = TreeCopier::Copy(Detail::LoadTemplate(name));
        // The template's own name is not passed on. AddChild sets the child's key instead, and a
        // top object still unnamed after loading is named by LoadTemplate.
        copy.name.clear();
        return copy;
    } catch (const DataError& error) {
        // Reported again through the reader of the name, so that the error belongs to the data
        // that uses the template.
        base->Fail(error.what());
    }
}

void TreeLoader::Shape(SceneObject& object, const Reader& reader) {
    for (const auto& [key, value] : reader.Members()) {
        if (NamesComponent(key)) {
            ShapeComponent(object, key, value);
        } else {
            ReadProperty(object, key, value);
        }
    }
    // Overrides run before this object's children are added, so their paths are looked up in what
    // the template brought.
    if (const auto overrides = reader.Find("overrides")) {
        for (const auto& [path, value] : overrides->Members()) {
            Override(object, path, value);
        }
    }
    if (const auto children = reader.Find("children")) {
        for (const auto& [name, value] : children->Members()) {
            AddChild(object, name, value);
        }
    }
}

void TreeLoader::ShapeComponent(SceneObject& object, std::string_view key, const Reader& reader) {
    auto [className, toSkip] = SplitOrdinal(key, reader);
    const ClassInfo* type = ClassRegistry::Instance().Find(className);
    if (!type) {
        reader.Fail(fmt::format("no component is called \"{}\"", className));
    }
    Component* component = nullptr;
    for (Component* candidate : object.components) {
        // Only the exact class counts, not one derived from it. With toSkip at 1, the first match
        // lowers it to 0 and the second is taken; later ones no longer compare equal to 0.
        if (&candidate->Class() == type && toSkip-- == 0) {
            component = candidate;
        }
    }
    if (!reader.IsNull()) {
        // A component that is already there keeps the values the data does not mention; otherwise
        // a new one is attached.
        pending.push_back({component ? *component : object.Attach(*type), reader.SeenFrom(object)});
    } else if (component) {
        Destroy(component);
    } else {
        reader.Fail("there is no such component to remove");
    }
}

void TreeLoader::Override(SceneObject& object, std::string_view path, const Reader& reader) {
    SceneObject& target = FindBelow(object, path, reader);
    if (reader.IsNull()) {
        Destroy(target);
    } else if (const auto base = reader.Find("template")) {
        base->Fail("an override cannot change the template; remove the object and add a child");
    } else {
        Shape(target, reader);
    }
}

void TreeLoader::AddChild(SceneObject& parent, const std::string& name, const Reader& reader) {
    if (std::ranges::count(parent.children, name, &SceneObject::Name) > 0) {
        reader.Fail("the template already has a child of this name; change it under \"overrides\"");
    }
    SceneObject& child = MakeObject(reader);
    // Set before Shape, so a "name" property in the child's data wins over its key.
    child.name = name;
    child.Link(&parent);
    Shape(child, reader);
}

void TreeLoader::FillFields() const {
    for (const auto& [component, reader] : pending) {
        // An override that came after the queuing may have destroyed the component, and its
        // reference then reads empty.
        if (!component) {
            continue;
        }
        const ClassInfo& type = component->Class();
        // The cast to void* gives the start of the complete object, which may differ from the
        // address of its Component part.
        void* instance = dynamic_cast<void*>(component.Get());
        for (const auto& [key, value] : reader.Members()) {
            // This switch lies in Component itself, so it is set here and not through the class's
            // fields.
            if (key == "enabled") {
                component->isEnabled = value.AsBool();
            } else {
                type.ReadField(key, value, instance);
            }
        }
        // Runs when this component's fields are filled, while those queued after it still wait for
        // theirs.
        if (type.onLoaded) {
            type.onLoaded(reader, instance);
        }
    }
}

} // namespace Engine

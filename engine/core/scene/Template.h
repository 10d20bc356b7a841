#pragma once

#include "engine/core/data/Reader.h"
#include "engine/core/scene/Component.h"

#include <optional>
#include <string>

namespace Engine {

/// Where a copy goes. What is not given is taken from the original's local pose.
struct Placement {
    Ref<SceneObject> parent{};      ///< Empty for the top of the scene.
    std::optional<Vec3> position{}; ///< In the world.
    std::optional<Quat> rotation{}; ///< In the world.
};

/// Copies an object with all below it, field by field. References inside the tree are re-pointed at the copy.
/// The creation hooks of what is active run inside this call.
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});

namespace Detail {
const SceneObject& LoadTemplate(const std::string& name);
std::string ReadTemplateName(const Reader& reader);
[[noreturn]] void ThrowTemplateLacks(const std::string& name, std::string_view typeName);
} // namespace Detail

/// A tree of objects in a file under `assets/`, seen through the `T` on its top object. It is loaded on first use,
/// which throws `DataError` when the file is wrong. In data: its name, such as "templates/Rock".
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;

    /// The original, which is in no scene and whose hooks never run.
    const T& operator*() const {
        const SceneObject& top = Detail::LoadTemplate(name);
        if constexpr (std::same_as<T, SceneObject>) {
            return top;
        } else {
            const Ref<T> component = top.GetComponent<T>();
            if (!component) {
                Detail::ThrowTemplateLacks(name, TypeName<T>());
            }
            return *component;
        }
    }
    const T* operator->() const { return &**this; }

    Ref<T> Instantiate(const Placement& placement = {}) const {
        if constexpr (std::same_as<T, SceneObject>) {
            return Engine::Instantiate(**this, placement);
        } else {
            const Ref<SceneObject> copy = Engine::Instantiate((**this).Owner(), placement);
            return copy ? copy->GetComponent<T>() : Ref<T>{};
        }
    }

    void Read(const Reader& reader) { name = Detail::ReadTemplateName(reader); }

private:
    std::string name;
};

} // namespace Engine

/*
 * Binds a text such as "Door:Open" to a component and one of its class's actions when data is
 * read, so that `Invoke` needs no lookup by name.
 */
#include "engine/core/scene/Listener.h"

#include "engine/core/Guard.h"

#include <fmt/core.h>

namespace Engine {

void Listener::Invoke() const {
    if (Component* component = target.Get()) {
        // The cast to `void*` gives the start of the complete object, wherever its `Component`
        // base lies.
        Guarded(component, [&] { action->invoke(dynamic_cast<void*>(component)); });
    }
}

void Listener::Read(const Reader& reader) {
    const std::string_view text = reader.AsString();
    // The last colon divides the text, so the object part may contain colons itself.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        reader.Fail("expected \"Object:Action\"");
    }
    const SceneObject& object = reader.ResolveObject(text.substr(0, colon));
    const std::string_view actionName = text.substr(colon + 1);
    for (Component* component : object.ComponentsView()) {
        const auto& actions = component->Class().actions;
        if (const auto found = std::ranges::find(actions, actionName, &ClassInfo::Action::name);
            found != actions.end()) {
            target = component;
            action = &*found;
            return;
        }
    }
    reader.Fail(fmt::format("nothing on \"{}\" has the action \"{}\"", object.Name(), actionName));
}

void Listener::Repoint(const Copies& copies) {
    // The action belongs to the class, not to a tree, so the target alone is repointed.
    Codec<Ref<Component>>::Repoint(target, copies);
}

} // namespace Engine

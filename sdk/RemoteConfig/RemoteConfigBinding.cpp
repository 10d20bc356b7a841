/*
 * Connects a component's described field to a remote key. The field is looked up by name, then
 * each supported type is tried until one matches; the result is a binding whose setter writes
 * straight into the component's memory.
 */
#include "sdk/RemoteConfig/RemoteConfigBinding.h"

#include "engine/core/Guard.h"
#include "engine/core/scene/Component.h"

#include <algorithm>
#include <concepts>
#include <stdexcept>

namespace Zandrix::RemoteConfig {

namespace {

/// Null unless the field is a `Member`.
template <class Member, class Remote>
std::unique_ptr<RemoteConfigBinding> BindIf(std::string_view key, Engine::Component& component,
                                            const Engine::ClassInfo::Field& field) {
    if (field.type->id != typeid(Member)) {
        return nullptr;
    }
    // The cast to void* yields the start of the complete object, whatever the position of its
    // Component base; the field is located from there.
    auto* member = static_cast<Member*>(field.locate(dynamic_cast<void*>(&component)));
    // The field's value at binding time is kept as the fallback for narrowing, since the field
    // itself is overwritten later.
    const auto setter = [member, key = std::string(key), fallback = *member](const Remote& value) {
        if constexpr (std::same_as<Member, Remote>) {
            *member = value;
        } else {
            *member = Narrowed(key, value, fallback);
        }
    };
    // The setter holds a raw pointer into the component, so it is tied to the component's life.
    return std::make_unique<TypedRemoteConfigBinding<Remote>>(key, *member, Engine::Tied(component, setter));
}

} // namespace

std::unique_ptr<RemoteConfigBinding>
RemoteConfigBindingFactory::Create(std::string_view key, Engine::Component& component, std::string_view member) {
    const Engine::ClassInfo& type = component.Class();
    const auto field = std::ranges::find(type.fields, member, &Engine::ClassInfo::Field::name);
    if (field == type.fields.end()) {
        throw std::invalid_argument(fmt::format("{} describes no field \"{}\"", type.name, member));
    }
    // Types must match exactly. An int is read as 64 bits and a float as a double, then narrowed
    // by the setter.
    for (const auto bind :
         {BindIf<bool, bool>, BindIf<float, double>, BindIf<double, double>, BindIf<int, std::int64_t>,
          BindIf<std::int64_t, std::int64_t>, BindIf<std::string, std::string>}) {
        if (auto binding = bind(key, component, *field)) {
            return binding;
        }
    }
    throw std::logic_error("RemoteConfigBinding currently doesn't support " + Engine::FullTypeName(field->type->id));
}

} // namespace Zandrix::RemoteConfig

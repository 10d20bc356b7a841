#pragma once

#include "engine/core/scene/Component.h"

#include <map>
#include <string_view>

namespace Engine {

/// The components that data may name, each by its class name without namespaces.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    template <std::derived_from<Component>... T>
    void Add() {
        (Add(ClassInfo::Of<T>()), ...);
    }

    /// Null when there is none.
    const ClassInfo* Find(std::string_view name) const;

private:
    void Add(const ClassInfo& type);

    std::map<std::string_view, const ClassInfo*> classes;
};

} // namespace Engine

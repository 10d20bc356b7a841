/*
 * Looks up class tables by name, keeping only views and pointers, so the tables must outlive the
 * registry.
 */
#include "engine/core/data/ClassRegistry.h"

#include "engine/core/App.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

ClassRegistry& ClassRegistry::Instance() {
    return AppLocal<ClassRegistry>();
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

void ClassRegistry::Add(const ClassInfo& type) {
    // Adding the same table twice does nothing; only a different table under a taken name throws.
    if (classes.try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error(fmt::format("two components are called {}", type.name));
    }
}

} // namespace Engine

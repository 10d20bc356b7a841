/*
 * Finds asset files by name, reads them and keeps each loaded asset for later requests. Load in
 * the header passes its loading function to LoadOnce, which runs it only if the cache lacks that
 * type and name. A loading function may itself request other assets, so LoadOnce can be entered
 * again before it returns.
 */
#include "engine/core/data/Resources.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"

#include <fmt/core.h>

namespace Engine {

Resources& Resources::Instance() {
    return AppLocal<Resources>();
}

std::string Resources::FileNameOf(std::string_view name) {
    // "tables/Levels" becomes "tables/Levels.json", while "sprites/gear.svg" stays as it is.
    return std::filesystem::path(name).has_extension() ? std::string(name) : fmt::format("{}.json", name);
}

bool Resources::Exists(std::string_view name) {
    return CurrentDevice().FindAsset(FileNameOf(name)).has_value();
}

std::filesystem::path Resources::PathOf(std::string_view name) {
    const auto path = CurrentDevice().FindAsset(FileNameOf(name));
    if (!path) {
        throw DataError(fmt::format("{}: there is no such asset", FileNameOf(name)));
    }
    return *path;
}

std::string Resources::ReadText(std::string_view name) {
    try {
        return Files::Read(PathOf(name)).value_or("");
    } catch (const FileError& error) {
        throw DataError(error.what());
    }
}

Reader Resources::ReadJson(std::string_view name) {
    return Reader::Parse(ReadText(name), FileNameOf(name));
}

std::shared_ptr<void> Resources::LoadOnce(std::type_index type, std::string_view name,
                                          const std::function<std::shared_ptr<void>()>& load) {
    // The type is part of the key because Load casts the stored void pointer back to it unchecked.
    Key key{type, name};
    if (const auto found = loaded.find(key); found != loaded.end()) {
        return found->second;
    }
    // Holds the loads still in progress, outermost first. If A loads B and B asks for A, A is
    // still listed and the cycle ends here instead of recursing forever.
    if (std::ranges::count(loading, key) > 0) {
        throw DataError(fmt::format("{} includes itself", FileNameOf(name)));
    }
    loading.push_back(key);
    std::shared_ptr<void> asset;
    try {
        asset = load();
    } catch (const DataError&) {
        // Without this, a later attempt after a failure would be taken for a cycle.
        loading.pop_back();
        throw;
    } catch (const std::exception& error) {
        loading.pop_back();
        throw DataError(fmt::format("{}: {}", FileNameOf(name), error.what()));
    }
    loading.pop_back();
    return loaded[std::move(key)] = asset;
}

} // namespace Engine

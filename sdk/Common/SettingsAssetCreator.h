#pragma once

#include "engine/core/Log.h"
#include "engine/core/Names.h"

#include <memory>
#include <string_view>

namespace Zandrix {

namespace SettingsAssetCreator {

/// New settings, with their built-in defaults.
template <class T>
std::unique_ptr<T> CreateInstance() {
    return std::make_unique<T>();
}

/// For the development tools, which see to the writing of the file.
template <class T>
std::unique_ptr<T> CreateAsset(std::string_view directoryPath) {
    Engine::Log::Info("Creating {} asset at {}.", Engine::TypeName<T>(), directoryPath);
    return CreateInstance<T>();
}

} // namespace SettingsAssetCreator

namespace EditorUtil {

template <class T>
std::unique_ptr<T> CreateSettingsAsset(std::string_view path) {
    return SettingsAssetCreator::CreateAsset<T>(path);
}

} // namespace EditorUtil

} // namespace Zandrix

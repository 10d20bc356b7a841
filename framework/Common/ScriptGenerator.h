#pragma once

#include <filesystem>
#include <string_view>

namespace ScriptGenerator {

/// Writes the header of a new, empty component into that directory. False, writing nothing, outside the development
/// tools or when the file exists. Throws `Engine::FileError`.
bool CreateComponent(std::string_view className, const std::filesystem::path& directory);

} // namespace ScriptGenerator

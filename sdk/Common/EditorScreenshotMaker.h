#pragma once

#include <filesystem>
#include <optional>

namespace Engine {
class Picture;
} // namespace Engine

namespace Zandrix::EditorScreenshotMaker {

/// Keeps a picture of the screen in that directory, named for the time, and gives its file. Outside the development
/// tools it does nothing. Throws `Engine::FileError`.
std::optional<std::filesystem::path> Save(const Engine::Picture& screen, const std::filesystem::path& directory);

} // namespace Zandrix::EditorScreenshotMaker

/*
 * Saves a picture of the screen as a PNG named for the local time, provided the device reports
 * that it is the editor.
 */
#include "sdk/Common/EditorScreenshotMaker.h"

#include "engine/core/App.h"
#include "engine/render/Picture.h"
#include "sdk/Common/DateText.h"

namespace Zandrix::EditorScreenshotMaker {

std::optional<std::filesystem::path> Save(const Engine::Picture& screen, const std::filesystem::path& directory) {
    if (!Engine::CurrentDevice().Info().isEditor) {
        return std::nullopt;
    }
    // The name is exact to the second, so two pictures within one second share it.
    const std::filesystem::path file = directory / (DateText::Format(DateText::Now()) + ".png");
    screen.SavePng(file);
    return file;
}

} // namespace Zandrix::EditorScreenshotMaker

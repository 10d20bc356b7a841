#pragma once

#include "engine/core/math/Math.h"
#include "platform/Device.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Host {

/// A resizable portrait window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title);

    /// The part of a window of that size that the game fills. One wider than 3:4 gets bars at its sides.
    static Platform::PixelRect GameAreaIn(int width, int height);

    /// In pixels, which on a high-DPI screen are smaller than the desktop's points.
    Platform::PixelRect GameArea() const;
    /// 0 when unknown.
    float Dpi() const;
    /// From the desktop's points, counted from the window's top left, to pixels from the game's bottom left.
    Engine::Vec2 ToScreenPoint(Engine::Vec2 windowPoint) const;

    void SetIcon(const std::filesystem::path& file) const;
    /// Shows what was drawn.
    void Present() const;
    /// Returns when the alert is closed, with the index of the button if one was pressed.
    std::optional<int> ShowAlert(const Platform::Alert& alert) const;

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
    };

    VideoSubsystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Host

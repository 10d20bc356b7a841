#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <optional>

namespace Engine {

enum class Antialiasing {
    EdgeFilter = 0,  ///< Smooths the finished picture: what a software renderer can afford.
    Multisample = 1, ///< Four samples to a pixel.
};

/// Draws the current app's cameras and screen layers. It alone needs OpenGL ES 3: one context must be current for as
/// long as it lives. It may serve several apps in turn.
class Painter {
public:
    /// With no choice made, it takes the best that the GL renderer can afford.
    /// Throws `std::runtime_error` when the context cannot do what is needed.
    explicit Painter(std::optional<Antialiasing> antialiasing = {});
    ~Painter();

    /// Draws into the window with the screen's bottom left at that pixel, and fills what is left with dark bars. It
    /// returns once all is handed to the renderer, which may go on filling in pixels until the picture is shown.
    void Draw(int left = 0, int bottom = 0);
    /// Draws off screen, and reads the picture back.
    Picture Capture();
    /// `Capture` in two halves, so that other work can run while a software renderer fills in the picture.
    void DrawOffScreen();
    Picture ReadBack();

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Engine

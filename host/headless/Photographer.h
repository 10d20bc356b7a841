#pragma once

#include "engine/render/Painter.h"
#include "host/headless/OffscreenContext.h"

namespace Host {

/// Takes pictures of the current app as it stands, with no display: `Host::Photographer().Save("shot.png")`.
/// There is one at a time; keep it to take many.
class Photographer {
public:
    /// Throws `std::runtime_error` when the machine has no OpenGL ES 3.
    explicit Photographer(std::optional<Engine::Antialiasing> antialiasing = Engine::Antialiasing::Multisample)
        : painter(antialiasing) {}

    Engine::Picture Take() { return painter.Capture(); }
    /// `Take` in two halves, as the desktop host draws a frame and shows it a frame later.
    void Start() { painter.DrawOffScreen(); }
    Engine::Picture Finish() { return painter.ReadBack(); }
    /// As a PNG file. Throws `Engine::FileError`.
    void Save(const std::filesystem::path& file) { Take().SavePng(file); }

private:
    OffscreenContext context;
    Engine::Painter painter;
};

} // namespace Host

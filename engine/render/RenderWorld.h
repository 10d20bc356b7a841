#pragma once

#include <map>

namespace Engine {

class Camera;
class Light;
class Renderer;
class ScreenLayer;

/// The active and enabled components that take part in drawing, each kind by instance id and so the oldest first.
struct RenderWorld {
    std::map<int, Camera*> cameras;
    std::map<int, Light*> lights;
    std::map<int, Renderer*> renderers;
    std::map<int, ScreenLayer*> screenLayers;
};

} // namespace Engine

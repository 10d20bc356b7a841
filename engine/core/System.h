#pragma once

namespace Engine {

/// The moments at which the app calls its systems.
enum class Phase {
    Physics = 0,   ///< In each fixed step, after the fixed-step hooks.
    Input = 1,     ///< When this frame's touch is known, before the per-frame hooks.
    Animation = 2, ///< After the routines.
    Particles = 3, ///< After animation, before the late hooks.
    Present = 4,   ///< After the late hooks, before drawing; also in frames that are not drawn.
    Flush = 5,     ///< After the components have heard that the app is paused or quits.
};

/// A part of the engine that works in every frame. It joins the frame when `App::Local` first makes it.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Phase phase) = 0;
};

} // namespace Engine

#pragma once

#include "engine/core/math/Random.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Session.h"

namespace Playtest {

/// Plays scripts on the current stage, through touches on the screen and nothing else.
class Finger {
public:
    /// With `jitter`, each aimed point is off by up to that distance and each duration by up to 15 %.
    explicit Finger(Session& session, float jitter = 0, std::uint64_t seed = 1)
        : session(session), jitter(jitter), random(seed) {}

    /// Stops early when the stage is cleared, or gone.
    void Play(const Script& script);

    /// The pixel at which a point [x, z] of the play plane shows.
    static Engine::Vec2 PixelOf(Engine::Vec2 point);

private:
    void Drag(const Move& move, Engine::Ref<Engine::SceneObject> stage);
    Engine::Vec2 Slip();
    float Sloppy(float seconds);

    Session& session;
    float jitter;
    Engine::Random random;
};

} // namespace Playtest

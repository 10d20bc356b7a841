/*
 * Times the physics in whole scenes and in a single query. Play builds a fresh app and a rig for
 * each iteration, steps it through a fixed number of frames and sets the time of those steps
 * against the time spent in Bullet. A rig is any class that fills the current scene in its
 * constructor and has a Drive method, called before each frame; those derived from ChainRig also
 * report their stretch. The stage must therefore exist before the rig does.
 */
#include "engine/Components.h"
#include "engine/core/App.h"
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/math/Random.h"
#include "engine/core/scene/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/World.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "tests/support/ChainRig.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Each iteration plays a scene from its start for this long.
constexpr int FramesPlayed = 300;

/// An app with an empty scene.
struct Stage {
    Stage() { RegisterComponents(ClassRegistry::Instance()); }

    // The host needs the directory and the app needs the host, so the order of these members must
    // stay. The constructor's body registers the components once all three exist.
    Host::TemporaryDirectory scratch;
    Host::HeadlessHost host{scratch.Path()};
    App app{host};
};

/// A hundred and fifty balls dropped into a tub.
class BallPit {
public:
    BallPit() {
        AddWall({0, 0, -0.5f}, {6, 2, 1});
        AddWall({-2, 0, 3}, {1, 2, 8});
        AddWall({2, 0, 3}, {1, 2, 8});
        for (int index = 0; index < 150; ++index) {
            SceneObject& ball = Scene::Instance().Create("Ball");
            const Vec3 place = Vec3(index % 10, 0, index / 10) * 0.28f;
            // Columns are 0.28 apart and the random shift spans 0.04, so neighbours in a row start
            // at least 0.24 apart, which is twice the radius: they may touch but do not overlap.
            ball.SetPosition(place + Vec3(Random::Shared().Range(-1.3f, -1.26f), 0, 0.5f));
            ball.AddComponent<RigidBody>()->SetConstraints(Constraints::Planar);
            ball.AddComponent<SphereCollider>()->SetRadius(0.12f);
        }
    }

    // Play calls this on every rig; the balls need no driving.
    void Drive() {}

private:
    static void AddWall(Vec3 position, Vec3 size) {
        SceneObject& wall = Scene::Instance().Create("Wall");
        wall.SetPosition(position);
        wall.AddComponent<BoxCollider>()->SetSize(size);
    }
};

/// Reports the worst stretch of a chain, the time of whole frames over that in Bullet, and seconds played in a real
/// second.
template <class Rig>
void Play(benchmark::State& state) {
    Seconds frames{0};
    Seconds inBullet{0};
    float stretch = 0;
    for (auto _ : state) {
        Stage stage;
        Rig rig;
        for (int frame = 0; frame < FramesPlayed; ++frame) {
            rig.Drive();
            // Only the step is timed here. Building the stage and driving the rig still count in
            // the benchmark's own time, but not in the counters.
            const auto begun = Clock::now();
            stage.host.Step();
            frames += Clock::now() - begun;
            if constexpr (std::derived_from<Rig, ChainRig>) {
                stretch = std::max(stretch, rig.StretchPercent());
            }
        }
        inBullet += Simulation::World::Instance().TimeInBullet();
    }
    const double played = static_cast<double>(state.iterations()) * FramesPlayed * Host::HeadlessHost::FrameSeconds;
    if constexpr (std::derived_from<Rig, ChainRig>) {
        state.counters["stretch_percent"] = stretch;
    }
    // Dividing two durations gives a plain number: 3 ms of frames with 2 ms in Bullet give 1.5.
    state.counters["vs_bullet"] = frames / inBullet;
    state.counters["times_real_time"] = played / frames.count();
}

void CastIntoBallPit(benchmark::State& state) {
    Stage stage;
    const BallPit pit;
    for (auto _ : state) {
        // No frame is stepped in this benchmark, so the balls stay where they were created. The
        // cast starts at 4.7, above the top row, whose centres are at 4.42.
        benchmark::DoNotOptimize(Physics::SphereCast({{0, 0, 4.7f}, -Axis::Z}, 0.05f, 0.3f));
    }
}

BENCHMARK(Play<LiftingRig>)->Name("Chain/Lifting")->Unit(benchmark::kMillisecond);
BENCHMARK(Play<YankedRig>)->Name("Chain/Yanked")->Unit(benchmark::kMillisecond);
BENCHMARK(Play<BallPit>)->Name("BallPit/Settling")->Unit(benchmark::kMillisecond);
BENCHMARK(CastIntoBallPit)->Name("BallPit/SphereCast")->Unit(benchmark::kMicrosecond);

} // namespace

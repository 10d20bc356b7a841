#include "engine/core/scene/Scene.h"
#include "game/Common/ThisStageManager.h"
#include "host/ShippedAssets.h"
#include "tools/playtest/StageRun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

using namespace Playtest;

namespace {

using Stopwatch = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// Plays the solution with no drawing, timed from the first tap to the end of the run.
void PlayStage(benchmark::State& state, const std::string& id) {
    double played = 0;
    double spent = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        StageRun run{.id = id, .script = LoadScript(SolutionOf(id))};
        Stopwatch::time_point start;
        double lastSeconds = 0;
        double elapsed = 0;
        run.observe = [&](Session&, double seconds) {
            start = seconds == 0 ? Stopwatch::now() : start;
            lastSeconds = seconds;
            elapsed = SecondsSince(start);
        };
        run.Play();
        state.SetIterationTime(elapsed);
        played += lastSeconds;
        spent += elapsed;
    }
    state.counters["x_realtime"] = played / spent;
}

/// Swaps the stage for a fresh one, and runs the frame in which that takes its first step.
void BuildStage(benchmark::State& state, const std::string& id) {
    Session session({.stages = {id}});
    session.ReachTitle();
    for ([[maybe_unused]] const auto iteration : state) {
        ThisStageManager::GetInstance().NextStage();
        session.Step();
    }
}

/// Draws the game as it runs, as the desktop host does on a machine with no graphics card: each frame's steps run
/// while the renderer finishes the picture of the frame before, which is then shown.
void DrawStage(benchmark::State& state, const std::string& id) {
    Session session({.stages = {id}});
    session.ReachTitle();
    session.TapToStart();
    Host::Photographer photographer(Engine::Antialiasing::EdgeFilter);
    photographer.Take();
    double stepping = 0;
    const double threadStart = ThreadSeconds();
    photographer.Start();
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch::time_point start = Stopwatch::now();
        session.Step();
        stepping += SecondsSince(start);
        benchmark::DoNotOptimize(photographer.Finish());
        photographer.Start();
    }
    benchmark::DoNotOptimize(photographer.Finish());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // What the game and its physics take of a frame.
    state.counters["step_ms"] = benchmark::Counter(stepping * 1000, benchmark::Counter::kAvgIterations);
    // What the calling thread spent: the game, and the renderer's work that does not go to its own threads.
    state.counters["main_ms"] =
        benchmark::Counter((ThreadSeconds() - threadStart) * 1000, benchmark::Counter::kAvgIterations);
}

bool RegisterStageBenchmarks() {
    std::set<std::string> ids;
    for (const auto& file : std::filesystem::directory_iterator(Host::ExecutableDirectory() / "assets" / "stages")) {
        ids.insert(file.path().stem());
    }
    for (const std::string& id : ids) {
        const auto add = [&id](const std::string& family, auto* measure) {
            return benchmark::RegisterBenchmark((family + id).c_str(), measure, id)->Unit(benchmark::kMillisecond);
        };
        add("Stage/", PlayStage)->UseManualTime()->Iterations(1);
        add("Build/", BuildStage)->Iterations(20);
        add("Draw/Stage/", DrawStage)->UseRealTime()->MeasureProcessCPUTime()->Iterations(180);
    }
    return true;
}

[[maybe_unused]] const bool isRegistered = RegisterStageBenchmarks();

} // namespace

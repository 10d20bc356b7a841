/*
 * Measures how long a whole frame takes, from stepping the scene to having the picture in memory,
 * once for each of two antialiasing modes. Draw writes the room's JSON to a scratch file, puts it
 * in the place of a scene asset and loads it, after which AddParts fills the running scene with
 * parts. The order matters: the asset is replaced and the components are registered before the
 * scene loads, and the parts come after it. Everything ahead of the benchmark loop, the first
 * picture included, stays out of the measured time.
 */
#include "engine/Components.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/scene/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Photographer.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// The fifteen kinds go round ten times: 70 links, 20 balls and 60 parts with a mesh of their own,
// so 62 meshes in all.
constexpr int PartCount = 150;
constexpr int Columns = 10;

// Solids and a canvas with texts and images stand together here, so that a measured frame has both
// to draw. The camera is 12 units above the plane in which AddParts lays its grid.
constexpr std::string_view Room = R"({"children": {
    "Camera": {"tag": "MainCamera", "position": [0, 12, 0], "rotation": [90, 0, 0], "Camera": {"background": "#000000"}},
    "Back": {"position": [0, -0.8, 0], "MeshRenderer": {"mesh": {"plane": [8, 14], "color": "#94d1f2"}, "castsShadows": false}},
    "Sides": {"MeshRenderer": {"castsShadows": false,
        "mesh": {"box": [1, 2, 14], "round": 0.1, "at": [3.1, 0, 0], "mirror": "x", "color": "#5aa5dc"}}},
    "Floor": {"position": [0, 0, -4.5], "MeshRenderer": {"mesh": {"box": [7, 2, 3], "round": 0.1, "color": "#7fcf7a"}}},
    "Water": {"position": [1, 0, -2.3], "MeshRenderer": {"mesh": {"box": [3, 1.5, 1.4], "color": "#2f8cf090"}}},
    "Canvas": {"Canvas": {}, "children": {
        "Level": {"RectTransform": {"anchoredPosition": [0, 820], "sizeDelta": [600, 140]},
                  "Text": {"text": "LEVEL 12", "fontSize": 96}},
        "Retry": {"RectTransform": {"anchoredPosition": [420, 820], "sizeDelta": [160, 160]},
                  "Image": {"sprite": "sprites/app-icon.svg"}},
        "Settings": {"RectTransform": {"anchoredPosition": [-420, 820], "sizeDelta": [160, 160]},
                     "Image": {"sprite": "sprites/app-icon.svg"}},
        "Banner": {"RectTransform": {"anchoredPosition": [0, -870], "sizeDelta": [1080, 180]},
                   "Image": {"color": "#00000080"}, "children": {
            "Words": {"RectTransform": {"sizeDelta": [1000, 160]},
                      "Text": {"text": "Drag the plug into a hole to start the winch", "fontSize": 48}}}}
    }}
}})";

/// Taken in turn, so that most parts are links as in a stage. Only the links and the balls share their meshes.
struct Kind {
    std::string_view mesh;
    bool isShared = false;
};

constexpr Kind Link{R"({"tube": 0.03, "path": [[-0.11, -0.06], [0.11, -0.06], [0.11, 0.06], [-0.11, 0.06]],
                        "closed": true, "corner": 0.06, "color": "#9aa9c0"})",
                    true};
constexpr Kind Ball{R"({"sphere": 0.12, "color": "#f0483e"})", true};
constexpr Kind Kinds[] = {
    Link,
    Link,
    Link,
    Link,
    Link,
    Link,
    Link,
    Ball,
    Ball,
    {R"({"gear": 0.25, "teeth": 10, "height": 0.2, "hole": 0.06, "color": "#9aa9c0"})"},
    {R"({"capsule": 0.06, "to": [0, 0, 0.25], "color": "#ffd2a8"})"},
    {R"({"capsule": 0.08, "to": [0, 0, 0.25], "color": "#3c78e6"})"},
    {R"({"box": [0.45, 0.3, 0.3], "round": 0.06, "color": "#ffc933"})"},
    {R"({"torus": [0.18, 0.05], "color": "#ffffff"})"},
    {R"({"shapes": [{"sphere": 0.22, "color": "#ffd2a8"},
                    {"sphere": 0.03, "at": [0.08, 0.2, 0.03], "mirror": "x", "color": "#33202a"}]})"},
};

// Needs a loaded scene, as the parts are created in the current one. The references it returns let
// the caller turn the parts and count their triangles.
std::vector<Ref<MeshRenderer>> AddParts() {
    std::map<std::string_view, Asset<Mesh>> meshes;
    std::vector<Ref<MeshRenderer>> parts;
    for (int index = 0; index < PartCount; ++index) {
        const Kind& kind = Kinds[index % std::size(Kinds)];
        // The map compares the texts themselves, so the seven Link entries meet in one slot. A
        // text seen for the first time gets an empty asset, which the test below then fills.
        Asset<Mesh>& mesh = meshes[kind.mesh];
        // A kind that is not shared is parsed again for each of its parts, even though its slot is
        // already filled.
        if (!mesh || !kind.isShared) {
            mesh = Reader::Parse(kind.mesh, "part").As<Asset<Mesh>>();
        }
        SceneObject& object = Scene::Instance().Create("Part");
        // The division is one of integers and gives the row. Part 0 lies at (-2.25, 0, -2.7), and
        // part 149, in column 9 of row 14, at (2.25, 0, 4.3).
        object.SetPosition(Vec3(index % Columns, 0, index / Columns) * 0.5f - Vec3(2.25f, 0, 2.7f));
        parts.push_back(object.AddComponent<MeshRenderer>());
        parts.back()->SetMesh(mesh);
    }
    return parts;
}

/// A whole frame at 540 x 960 with every part turning, up to having its pixels in memory.
void Draw(benchmark::State& state, Antialiasing antialiasing) {
    // Declared first and so destroyed last: the directory outlasts the host and the app that use
    // it.
    const Host::TemporaryDirectory scratch;
    Host::HeadlessHost host(scratch.Path() / "data");
    Files::Write(scratch.Path() / "Room.json", Room);
    host.ReplaceAsset("scenes/Room.json", scratch.Path() / "Room.json");
    App app(host);
    RegisterComponents(ClassRegistry::Instance());
    Scene::Instance().Load("scenes/Room");
    const std::vector<Ref<MeshRenderer>> parts = AddParts();

    Host::Photographer photographer(antialiasing);
    host.Step();
    photographer.Take(); // Compiles the shaders and uploads the meshes.
    for ([[maybe_unused]] const auto iteration : state) {
        for (const Ref<MeshRenderer>& part : parts) {
            // Turning every part gives each frame new transforms, so no two successive frames are
            // the same work.
            part->Owner().Rotate({0, 1, 0});
        }
        host.Step();
        benchmark::DoNotOptimize(photographer.Take());
    }

    // The library multiplies the 1 by the iterations and divides by the real time: 120 iterations
    // in 2 seconds give 60.
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    std::size_t triangles = 0;
    for (const Ref<MeshRenderer>& part : parts) {
        // Three indices make a triangle. A shared mesh counts once for each part that shows it,
        // and of each mesh only the first of its parts is counted, which must exist.
        triangles += part->MyMesh()->Parts().front().geometry.indices.size() / 3;
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

/// The CPU time is that of all threads, as a software renderer uses many.
void Configure(benchmark::internal::Benchmark* benchmark) {
    // Real time also decides how many iterations are run, until they fill at least 2 seconds.
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->MinTime(2);
}

BENCHMARK_CAPTURE(Draw, EdgeFilter, Antialiasing::EdgeFilter)->Apply(Configure);
BENCHMARK_CAPTURE(Draw, Multisample, Antialiasing::Multisample)->Apply(Configure);

} // namespace

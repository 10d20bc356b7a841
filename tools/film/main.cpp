// Films a scene into an Ogg Theora clip.

#include "app/Setup.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/scene/Scene.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Photographer.h"
#include "host/headless/VideoEncoder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// The host and the encoder both take this size, so the pictures fit the clip; change it only here.
constexpr int Width = 512;
constexpr int Height = 288;
constexpr int FramesPerSecond = 30;

/// The scene first runs as long unseen, so that a clip of whole loops ends as it begins, particles and all.
void Film(std::string_view scene, double seconds, const std::filesystem::path& file) {
    // The fraction is cut off: 2.5 seconds give 75 frames, while 0.03 seconds give 0 and are
    // refused. So is an argument that is no number, as atof makes it 0.
    const int frames = static_cast<int>(seconds * FramesPerSecond);
    if (frames < 1) {
        throw std::invalid_argument("the length is a number of seconds above 0");
    }
    const Host::TemporaryDirectory data;
    Host::HeadlessHost host(data.Path());
    host.Resize(Width, Height);
    Engine::App app(host);
    RegisterAllComponents();
    Engine::Scene::Instance().Load(scene);

    Host::Photographer photographer;
    Host::VideoEncoder encoder(Width, Height, FramesPerSecond);
    // For 2 seconds this counts from -60 to 59: 120 steps, of which the last 60 are filmed. Each
    // step has a fixed length, so the clip does not depend on the speed of the machine.
    for (int frame = -frames; frame < frames; ++frame) {
        host.Step(1.0 / FramesPerSecond);
        if (frame >= 0) {
            // The encoder is told which picture is the last, here frame 59, before its bytes are
            // asked for.
            encoder.Add(photographer.Take(), frame == frames - 1);
        }
    }
    // An error logged during either run stops the work before the file is written.
    if (const auto errors = host.TakeLog(Platform::LogLevel::Error); !errors.empty()) {
        throw std::runtime_error(errors.front());
    }
    Engine::Files::Write(file, encoder.Bytes());
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        fmt::print(stderr, "usage: film SCENE SECONDS FILE.ogv\n");
        return EXIT_FAILURE;
    }
    try {
        Film(arguments[1], std::atof(arguments[2]), arguments[3]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "film: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

#include "app/Setup.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/ContactSheet.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Photographer.h"
#include "tools/preview/Studio.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace Engine;

namespace {

/// What differs between a picture on black and one on white is the background showing through.
Picture TakeCutout(Host::Photographer& photographer) {
    Camera::Main()->SetBackground(Color::White());
    const Picture onWhite = photographer.Take();
    Camera::Main()->SetBackground(Color::Black());
    Picture cutout = photographer.Take();
    for (std::size_t index = 0; index < cutout.Pixels().size(); ++index) {
        Pixel& pixel = cutout.Pixels()[index];
        const Color dimmed = pixel.ToColor();
        const float alpha = 1 - (onWhite.Pixels()[index].ToColor().g - dimmed.g);
        pixel = alpha > 0 ? Pixel::From({dimmed.r / alpha, dimmed.g / alpha, dimmed.b / alpha, alpha}) : Pixel{};
    }
    return cutout;
}

/// Adds a picture for each of the times asked for. False when the run logged errors.
bool Shoot(const std::string& name, const Preview::Options& options, Host::Photographer& photographer,
           std::vector<Picture>& pictures) {
    const Host::TemporaryDirectory data;
    Host::HeadlessHost host(data.Path());
    host.Resize(options.size.x, options.size.y);
    App app(host);
    options.startsGame ? SetUpApp(app) : RegisterAllComponents();
    Preview::SetUpStudio(name, options);

    int frames = 0;
    for (const float time : options.times) {
        for (; frames == 0 || frames * Host::HeadlessHost::FrameSeconds < time; ++frames) {
            host.Step();
        }
        pictures.push_back(options.cutsOut ? TakeCutout(photographer) : photographer.Take());
    }

    std::vector<std::string> errors = host.TakeLog(Platform::LogLevel::Error);
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}: {}\n", name, error);
    }
    return errors.empty();
}

} // namespace

int main(int argc, char** argv) {
    Preview::Options options;
    try {
        options = Preview::Options::Parse(std::span(argv, argc).subspan(1));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "preview: {}\n\n{}", error.what(), Preview::Usage);
        return EXIT_FAILURE;
    }
    try {
        Host::Photographer photographer(options.antialiasing);
        std::vector<Picture> pictures;
        bool isClean = true;
        for (const std::string& name : options.names.empty() ? std::vector<std::string>{""} : options.names) {
            isClean &= Shoot(name, options, photographer, pictures);
        }
        Host::ContactSheet(pictures).SavePng(options.output);
        return isClean ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

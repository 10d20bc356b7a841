#include "app/Setup.h"
#include "engine/core/App.h"
#include "engine/core/scene/Scene.h"
#include "engine/render/Camera.h"
#include "host/TemporaryDirectory.h"
#include "host/headless/ContactSheet.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/Photographer.h"
#include "tools/playtest/Session.h"
#include "tools/preview/Studio.h"

#include <fmt/core.h>

#include <cstdlib>
#include <set>

using namespace Engine;

namespace {

constexpr std::string_view StageFolder = "stages/";
/// The object of the game's scene that holds all its screens.
constexpr std::string_view ScreensName = "Screens";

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

/// Steps the app on to each of the times asked for, and takes a picture there.
void TakePictures(const Preview::Options& options, Host::Photographer& photographer, std::vector<Picture>& pictures,
                  const std::function<void()>& step) {
    int frames = 0;
    for (const float time : options.times) {
        for (; frames == 0 || frames * Host::HeadlessHost::FrameSeconds < time; ++frames) {
            step();
        }
        pictures.push_back(options.cutsOut ? TakeCutout(photographer) : photographer.Take());
    }
}

/// A stage's parts answer to the game's managers, so the game itself plays a stage, as its only level; anything else is
/// put into the game as it stands. The pictures are taken from its title on, and without `--game` its screens are
/// hidden.
std::set<std::string> ShootInGame(const std::string& name, const Preview::Options& options,
                                  Host::Photographer& photographer, std::vector<Picture>& pictures) {
    Playtest::Setup setup{.size = options.size};
    const bool isStage = name.starts_with(StageFolder);
    if (isStage) {
        setup.stages = {name.substr(StageFolder.size())};
    }
    Playtest::Session session(setup);
    if (!session.ReachTitle()) {
        throw std::runtime_error(fmt::format("{}: the game never came to its title", name));
    }
    if (!options.startsGame) {
        Scene::Instance().Find(ScreensName)->SetActive(false);
    }
    Preview::SetUpStudio(isStage ? "" : name, options);
    TakePictures(options, photographer, pictures, [&] { session.Step(); });
    return session.TakeErrors();
}

/// In an app with no game.
std::set<std::string> ShootAlone(const std::string& name, const Preview::Options& options,
                                 Host::Photographer& photographer, std::vector<Picture>& pictures) {
    const Host::TemporaryDirectory data;
    Host::HeadlessHost host(data.Path());
    host.Resize(options.size.x, options.size.y);
    App app(host);
    RegisterAllComponents();
    Preview::SetUpStudio(name, options);
    TakePictures(options, photographer, pictures, [&] { host.Step(); });
    const std::vector<std::string> errors = host.TakeLog(Platform::LogLevel::Error);
    return {errors.begin(), errors.end()};
}

/// Adds a picture for each of the times asked for. False when the run logged errors.
bool Shoot(const std::string& name, const Preview::Options& options, Host::Photographer& photographer,
           std::vector<Picture>& pictures) {
    const std::set<std::string> errors = options.startsGame || name.starts_with(StageFolder)
                                             ? ShootInGame(name, options, photographer, pictures)
                                             : ShootAlone(name, options, photographer, pictures);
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

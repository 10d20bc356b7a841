#pragma once

#include "engine/core/App.h"
#include "engine/render/Painter.h"
#include "host/TemporaryDirectory.h"
#include "host/Worker.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Speakers.h"
#include "host/desktop/Window.h"
#include "platform/Device.h"

#include <deque>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace Host {

/// A window that presents itself as an Android device. The left mouse button or a finger is the touch, Escape is the
/// back key, and minimising suspends the app.
class DesktopHost : public Platform::Device {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the machine cannot run the game.
    explicit DesktopHost(Platform::Flavour flavour);

    /// Gives the app the sound device, if there is one.
    void ProvideSpeakers(Engine::App& app);
    /// Runs frames until the window is closed or the app asks to end, and then tells the app that it quits.
    void Run(Engine::App& app);

    const Platform::DeviceInfo& Info() const override { return info; }
    Platform::Screen CurrentScreen() const override { return screen; }
    bool IsInternetReachable() const override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    std::uint64_t RandomSeed() const override { return seed; }
    std::filesystem::path DataDirectory() const override { return dataDirectory; }
    std::optional<std::filesystem::path> FindAsset(std::string_view fileName) const override;
    void WriteLog(Platform::LogLevel level, std::string_view message) override;
    void OpenLink(const std::string& url) override;
    void ShowAlert(const Platform::Alert& alert, std::function<void(int)> pressed) override;
    void SetTargetFrameRate(int framesPerSecond) override { pacer.SetRate(framesPerSecond); }
    void RunInBackground(std::chrono::milliseconds delay, std::function<void()> job) override;
    void CancelBackgroundWork() override { worker.Cancel(); }

private:
    struct PendingAlert {
        Platform::Alert alert;
        std::function<void(int)> pressed;
    };

    std::filesystem::path ChooseDataDirectory();
    void MeasureScreen();
    void RunDueFrames(Engine::App& app);
    void ShowDrawnPicture();
    void ShowNextAlert(Engine::App& app);
    void Handle(Engine::App& app, const SDL_Event& event);
    void Handle(Engine::App& app, const SDL_WindowEvent& event);
    void SetSuspended(Engine::App& app, bool suspended);
    void LoseTouch();

    Platform::DeviceInfo info;
    std::uint64_t seed;
    Window window;
    /// Holds what the game saves while it runs, when the data directory cannot be made.
    std::optional<TemporaryDirectory> standIn;
    std::filesystem::path dataDirectory;
    Engine::Painter painter;
    std::shared_ptr<Speakers> speakers; ///< Null when there is no sound device.
    Platform::Screen screen;
    FramePacer pacer;
    std::deque<PendingAlert> alerts;
    bool isTouching = false;
    bool isSuspended = false;
    bool isQuitting = false;
    bool isPictureDrawn = false; ///< And waiting to be shown.
    Worker worker;
};

} // namespace Host

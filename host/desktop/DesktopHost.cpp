/*
 * Runs the game in an SDL window: it turns window events into touches, the back key and pauses,
 * and steps the app at the pacer's rate. Run() sleeps until a frame is due, handles the waiting
 * events, runs the due frames and then shows at most one alert. A drawn picture is held back until
 * the next drawing or alert. After an alert or a suspension the pacer is restarted, so the lost
 * time is not caught up.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/core/Input.h"
#include "host/ShippedAssets.h"
#include "host/desktop/Machine.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>
#include <random>
#include <thread>

namespace Host {

using Platform::LogLevel;

// ChooseDataDirectory() may fill standIn while the members are still being made, so standIn must
// stay declared before dataDirectory; otherwise its own initialisation would come afterwards.
DesktopHost::DesktopHost(Platform::Flavour flavour)
    : info(Machine::Describe(flavour)), seed(std::random_device()()), window(info.appName),
      dataDirectory(ChooseDataDirectory()) {
    if (const auto icon = FindShippedAsset("sprites/app-icon.svg")) {
        window.SetIcon(*icon);
    }
    MeasureScreen();
}

std::filesystem::path DesktopHost::ChooseDataDirectory() {
    try {
        return Machine::MakeDataDirectory();
    } catch (const std::runtime_error& error) {
        // A read-only or full disk need not keep anybody from playing.
        standIn.emplace();
        WriteLog(LogLevel::Warning, fmt::format("Progress is kept only until the game quits: {}", error.what()));
        return standIn->Path();
    }
}

void DesktopHost::ProvideSpeakers(Engine::App& app) {
    speakers = Speakers::Open();
    if (speakers) {
        app.Provide<Platform::AudioOutput>(speakers);
    } else {
        WriteLog(LogLevel::Warning, "There is no sound device, so the game is silent.");
    }
}

void DesktopHost::Run(Engine::App& app) {
    // A new pacer's next frame time is the clock's epoch, so without this the first round would
    // seem far behind.
    pacer.Restart(FramePacer::Clock::now());
    while (!isQuitting) {
        std::this_thread::sleep_until(pacer.NextFrameTime());
        // While suspended, the loop sleeps in SDL_WaitEvent instead of spinning. The choice is
        // made anew for each event, so the one that resumes the app also brings back polling,
        // which ends when the queue is empty.
        for (SDL_Event event{}; !isQuitting && (isSuspended ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0;) {
            Handle(app, event);
        }
        if (!isQuitting && !isSuspended) {
            RunDueFrames(app);
            ShowNextAlert(app);
        }
    }
    app.Quit();
}

bool DesktopHost::IsInternetReachable() const {
    return Machine::HasNetwork();
}

std::optional<std::filesystem::path> DesktopHost::FindAsset(std::string_view fileName) const {
    return FindShippedAsset(fileName);
}

void DesktopHost::WriteLog(LogLevel level, std::string_view message) {
    if (level != LogLevel::Info || info.flavour == Platform::Flavour::Development) {
        std::fputs(fmt::format("{}: {}\n", Engine::EnumName(level), message).c_str(), stderr);
    }
}

void DesktopHost::OpenLink(const std::string& url) {
    try {
        Machine::OpenLink(url);
    } catch (const std::runtime_error& error) {
        WriteLog(LogLevel::Error, error.what());
    }
}

void DesktopHost::ShowAlert(const Platform::Alert& alert, std::function<void(int)> pressed) {
    // Only queued here, as showing it holds up the thread until it is answered; Run() takes it up
    // between frames.
    alerts.push_back({alert, std::move(pressed)});
}

void DesktopHost::RunInBackground(std::chrono::milliseconds delay, std::function<void()> job) {
    // worker is the last member declared and so the first destroyed, which joins its thread while
    // the rest of the host still exists.
    worker.Add(delay, std::move(job));
}

void DesktopHost::MeasureScreen() {
    const Platform::PixelRect area = window.GameArea();
    screen = {
        .width = area.width, .height = area.height, .dpi = window.Dpi(), .safeArea = {0, 0, area.width, area.height}};
}

void DesktopHost::RunDueFrames(Engine::App& app) {
    const double seconds = pacer.FrameSeconds();
    // Each picture is shown when the next is begun, after that frame's steps: a software renderer fills it in while
    // they run, which a graphics card's queue of frames would do on its own.
    const std::function<void()> draw = [this] {
        ShowDrawnPicture();
        painter.Draw(window.GameArea().x);
        isPictureDrawn = true;
    };
    // With three frames due, the app steps three times and draws with the last. The worker's clock
    // moves by the same steps, so job delays stand still while the app is suspended.
    for (int left = pacer.TakeDueFrames(FramePacer::Clock::now()); left > 0 && !isQuitting; --left) {
        worker.Advance(std::chrono::duration_cast<Worker::Duration>(std::chrono::duration<double>(seconds)));
        app.RunFrame(seconds, left == 1 ? draw : nullptr);
    }
}

void DesktopHost::ShowDrawnPicture() {
    if (isPictureDrawn) {
        window.Present();
        isPictureDrawn = false;
    }
}

void DesktopHost::ShowNextAlert(Engine::App& app) {
    if (alerts.empty()) {
        return;
    }
    // The picture drawn last would otherwise stay unseen until the alert is answered.
    ShowDrawnPicture();
    const PendingAlert next = std::move(alerts.front());
    alerts.pop_front();
    LoseTouch();
    if (const std::optional<int> button = window.ShowAlert(next.alert); button && next.pressed) {
        app.Post([pressed = next.pressed, button] { pressed(*button); });
    }
    pacer.Restart(FramePacer::Clock::now());
}

// SDL reports the first finger as the left mouse button.
void DesktopHost::Handle(Engine::App& app, const SDL_Event& event) {
    Engine::Input& input = Engine::Input::Instance();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !isTouching) {
        const Engine::Vec2 point = window.ToScreenPoint({event.button.x, event.button.y});
        // A press to the left or right of the game area starts no touch. Its moves and release are
        // then ignored as well, so the game gets no release without a press.
        isTouching = point.x >= 0 && point.x <= static_cast<float>(screen.width);
        if (isTouching) {
            input.Press(point);
        }
    } else if (event.type == SDL_MOUSEMOTION && isTouching) {
        input.Move(window.ToScreenPoint({event.motion.x, event.motion.y}));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && isTouching) {
        isTouching = false;
        input.Release();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
        // SDL sets repeat for the further events of a held key, so holding Escape goes back once.
        input.PressBack();
    } else if (event.type == SDL_WINDOWEVENT) {
        Handle(app, event.window);
    } else if (event.type == SDL_QUIT) {
        isQuitting = true;
    }
}

void DesktopHost::Handle(Engine::App& app, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        MeasureScreen();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may come up over another window, so the touch ends here.
        LoseTouch();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetSuspended(app, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetSuspended(app, false);
        break;
    default:
        break;
    }
}

void DesktopHost::SetSuspended(Engine::App& app, bool suspended) {
    // Minimising can bring both MINIMIZED and HIDDEN; the second finds the state unchanged and
    // does nothing, so the app is paused once.
    if (std::exchange(isSuspended, suspended) == suspended) {
        return;
    }
    LoseTouch();
    if (speakers) {
        speakers->SetPaused(suspended);
    }
    app.Pause(suspended);
    pacer.Restart(FramePacer::Clock::now());
}

void DesktopHost::LoseTouch() {
    if (std::exchange(isTouching, false)) {
        Engine::Input::Instance().Release();
    }
}

} // namespace Host

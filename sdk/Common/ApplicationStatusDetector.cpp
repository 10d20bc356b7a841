/*
 * Turns the engine's pause and quit callbacks and a polled screen orientation into events, and
 * fetches texts over HTTP. Where the screen may turn, polling begins when the component wakes.
 * Polls and downloads are routines of this component, so their results arrive through events and
 * handlers instead of return values.
 */
#include "sdk/Common/ApplicationStatusDetector.h"

#include "engine/core/Time.h"
#include "engine/net/Http.h"

namespace Zandrix {

using Platform::Orientation;

namespace {

constexpr Engine::Seconds OrientationPollInterval{0.1f};

Orientation CurrentOrientation() {
    return Engine::CurrentDevice().CurrentScreen().orientation;
}

bool IsScreenOrientation(Orientation orientation) {
    // Compares by declaration order, so a value outside the run from `Portrait` to
    // `LandscapeRight`, such as that of a device lying flat, gives false.
    return orientation >= Orientation::Portrait && orientation <= Orientation::LandscapeRight;
}

// Takes its arguments by value, because the routine goes on after the call that started it has
// returned. An empty handler is skipped.
Engine::Routine Download(std::string url, ApplicationStatusDetector::TextHandler onLoaded,
                         ApplicationStatusDetector::TextHandler onError) {
    Engine::Log::Info("ApplicationStatusDetector.LoadWebText: {}", url);
    Engine::HttpResponse response;
    co_await Engine::HttpGet(url, response);
    if (response.result == Engine::HttpResult::Success) {
        if (onLoaded) {
            onLoaded(response.body);
        }
    } else if (onError) {
        onError(response.error);
    }
}

} // namespace

bool ApplicationStatusDetector::IsOrientationRotatable() {
    return Engine::CurrentDevice().CurrentScreen().allowedOrientations > 1;
}

bool ApplicationStatusDetector::HasNetworkConnection() {
    return Engine::CurrentDevice().IsInternetReachable();
}

// Each call starts a loop with a reference of its own, so two running loops raise the same change
// twice.
Engine::RoutineHandle ApplicationStatusDetector::DetectOrientationChange() {
    return StartRoutine(PollOrientation());
}

Engine::RoutineHandle ApplicationStatusDetector::LoadWebText(std::string url, TextHandler onLoaded,
                                                             TextHandler onError) {
    return StartRoutine(Download(std::move(url), std::move(onLoaded), std::move(onError)));
}

void ApplicationStatusDetector::AwakeValidly() {
    DontDestroyOnLoad();
    if (IsOrientationRotatable()) {
        DetectOrientationChange();
    }
}

void ApplicationStatusDetector::OnAppPause(bool paused) {
    // A repeated state is dropped, so `OnResume` has a suspension before it and
    // `suspendedDateTime` has been set.
    if (paused == isSuspended) {
        return;
    }
    isSuspended = paused;
    if (paused) {
        suspendedDateTime = Engine::Time::UtcNow();
        OnSuspend.Raise();
    } else {
        OnResume.Raise(Engine::Time::UtcNow() - suspendedDateTime);
    }
}

void ApplicationStatusDetector::OnAppQuit() {
    OnQuit.Raise();
}

Engine::Routine ApplicationStatusDetector::PollOrientation() {
    Orientation reference = CurrentOrientation();
    while (true) {
        co_await OrientationPollInterval;
        const Orientation current = CurrentOrientation();
        // A flat reading leaves the reference alone: portrait, flat, portrait raises nothing,
        // while portrait, flat, landscape raises one change.
        if (IsScreenOrientation(current) && current != reference) {
            // A device that was lying flat at the start has had no orientation to change from.
            if (IsScreenOrientation(reference)) {
                OnChangeOrientation.Raise(current);
            }
            reference = current;
        }
    }
}

} // namespace Zandrix

#pragma once

#include "engine/core/Event.h"
#include "sdk/Common/SingletonComponent.h"
#include "sdk/Common/UnitTimeSpan.h"

#include <functional>
#include <string>

namespace Zandrix {

/// Tells the SDK when the app is suspended, resumed, turned or ended. It survives scene loads.
class ApplicationStatusDetector : public SingletonComponent<ApplicationStatusDetector> {
public:
    using TextHandler = std::function<void(const std::string&)>;

    Engine::Event<> OnSuspend;
    Engine::Event<TimeSpan> OnResume; ///< With the time spent in the background.
    Engine::Event<> OnQuit;
    Engine::Event<Platform::Orientation> OnChangeOrientation;

    static bool IsOrientationRotatable();
    static bool HasNetworkConnection();

    /// Starts watching for `OnChangeOrientation`; the detector does so itself when the screen may turn.
    Engine::RoutineHandle DetectOrientationChange();

    /// An HTTP GET. One of the handlers is called on the main thread, with the body or with what went wrong.
    Engine::RoutineHandle LoadWebText(std::string url, TextHandler onLoaded, TextHandler onError);

private:
    void AwakeValidly() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    Engine::Routine PollOrientation();

    std::chrono::system_clock::time_point suspendedDateTime;
    bool isSuspended = false;
};

} // namespace Zandrix

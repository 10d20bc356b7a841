#pragma once

#include "platform/DeviceInfo.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// A message box drawn by the operating system.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons; ///< One to three labels.
};

/// The machine that a run takes place on. Everything that differs from run to run comes through here.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual Screen CurrentScreen() const = 0;
    virtual bool IsInternetReachable() const = 0;

    /// The time of day. Callable from any thread.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;

    /// Where the app keeps what must outlast a run.
    virtual std::filesystem::path DataDirectory() const = 0;
    /// The shipped file of that name, such as "scenes/Main.json", if there is one.
    virtual std::optional<std::filesystem::path> FindAsset(std::string_view fileName) const = 0;

    /// Callable from any thread.
    virtual void WriteLog(LogLevel level, std::string_view message) = 0;
    virtual void OpenLink(const std::string& url) = 0;
    /// Calls `pressed` on the main thread with the index of the chosen button.
    virtual void ShowAlert(const Alert& alert, std::function<void(int)> pressed) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;

    /// Runs `job` on the device's worker thread once `delay` has passed. Callable from any thread.
    virtual void RunInBackground(std::chrono::milliseconds delay, std::function<void()> job) = 0;
    /// Drops the jobs that wait, and returns when none is running.
    virtual void CancelBackgroundWork() = 0;
};

} // namespace Platform

#pragma once

#include "host/Worker.h"
#include "platform/Device.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Host {

/// A device with no window, for tests and tools: its clock moves only when told, and all that it is asked to do is
/// kept to be looked at. Touches are scripted through `Engine::Input`. It may serve several apps in turn.
class HeadlessHost : public Platform::Device {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    struct LogEntry {
        Platform::LogLevel level;
        std::string message;
    };

    struct PendingAlert {
        Platform::Alert alert;
        std::function<void(int)> press;
    };

    explicit HeadlessHost(std::filesystem::path dataDirectory);

    /// Moves the clock on, starts the background jobs that are due, and runs one frame of the current app.
    void Step(double seconds = FrameSeconds);
    /// Moves the clock on with no frame, as while the app is suspended.
    void PassTime(std::chrono::system_clock::duration time);
    void SetTimeOfDay(std::chrono::system_clock::time_point time) { now = time; }
    /// Sets the size of the screen, all of it safe.
    void Resize(int width, int height);

    /// Serves `file` in place of the shipped asset; with no file, the asset is missing.
    void ReplaceAsset(const std::string& fileName, std::optional<std::filesystem::path> file);

    /// What was logged at that level since it was last taken.
    std::vector<std::string> TakeLog(Platform::LogLevel level);

    const Platform::DeviceInfo& Info() const override { return info; }
    Platform::Screen CurrentScreen() const override { return screen; }
    bool IsInternetReachable() const override { return isInternetReachable; }
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::uint64_t RandomSeed() const override { return seed; }
    std::filesystem::path DataDirectory() const override { return dataDirectory; }
    std::optional<std::filesystem::path> FindAsset(std::string_view fileName) const override;
    void WriteLog(Platform::LogLevel level, std::string_view message) override;
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void ShowAlert(const Platform::Alert& alert, std::function<void(int)> pressed) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void RunInBackground(std::chrono::milliseconds delay, std::function<void()> job) override;
    void CancelBackgroundWork() override { worker.Cancel(); }

    // What the device is like.
    Platform::DeviceInfo info;
    Platform::Screen screen;
    bool isInternetReachable = true;
    std::uint64_t seed = 1;
    /// Background jobs always run on the worker thread. Waiting for them before each frame makes runs repeat;
    /// not waiting lets them race with the frame, as on a real device.
    bool waitsForBackgroundWork = true;

    // What it was asked to do.
    std::vector<std::string> openedLinks;
    std::vector<PendingAlert> alerts;
    int targetFrameRate = 0;

private:
    std::filesystem::path dataDirectory;
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> replacedAssets;
    std::atomic<std::chrono::system_clock::time_point> now;
    std::mutex logMutex;
    std::vector<LogEntry> log;
    Worker worker;
};

} // namespace Host

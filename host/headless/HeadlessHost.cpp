/*
 * Plays the part of a device whose time is driven by its caller. `Step` passes time first and runs
 * the frame after, so the frame sees the new clock and, if the host waits for background work, the
 * outcome of the jobs. Log entries are guarded by a mutex, while alerts and replaced assets are
 * plain containers without one.
 */
#include "host/headless/HeadlessHost.h"

#include "engine/core/App.h"
#include "host/ShippedAssets.h"

namespace Host {

using namespace std::chrono_literals;

HeadlessHost::HeadlessHost(std::filesystem::path dataDirectory)
    : dataDirectory(std::move(dataDirectory)), now(std::chrono::sys_days{2026y / 1 / 15} + 12h) {}

void HeadlessHost::Step(double seconds) {
    // The clock counts whole units, so a frame of 1/60 s is rounded to 16,666,667 ns, while the
    // app is given the unrounded seconds.
    PassTime(std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    Engine::App::Current().RunFrame(seconds);
}

void HeadlessHost::PassTime(std::chrono::system_clock::duration time) {
    now = now.load() + time;
    worker.Advance(time);
    if (waitsForBackgroundWork) {
        worker.Wait();
    }
}

void HeadlessHost::Resize(int width, int height) {
    screen.width = width;
    screen.height = height;
    screen.safeArea = {0, 0, width, height};
}

void HeadlessHost::ReplaceAsset(const std::string& fileName, std::optional<std::filesystem::path> file) {
    replacedAssets[fileName] = std::move(file);
}

std::vector<std::string> HeadlessHost::TakeLog(Platform::LogLevel level) {
    // Held over both passes, so that no entry can arrive between them and be erased without being
    // returned. Entries of other levels stay, in their order.
    const std::scoped_lock lock(logMutex);
    std::vector<std::string> messages;
    for (LogEntry& entry : log) {
        if (entry.level == level) {
            messages.push_back(std::move(entry.message));
        }
    }
    std::erase_if(log, [level](const LogEntry& entry) { return entry.level == level; });
    return messages;
}

std::optional<std::filesystem::path> HeadlessHost::FindAsset(std::string_view fileName) const {
    const auto replaced = replacedAssets.find(fileName);
    // An entry that holds no path is returned as it is, which is how an asset is made to be
    // missing.
    return replaced == replacedAssets.end() ? FindShippedAsset(fileName) : replaced->second;
}

void HeadlessHost::WriteLog(Platform::LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    log.push_back({level, std::string(message)});
}

void HeadlessHost::ShowAlert(const Platform::Alert& alert, std::function<void(int)> pressed) {
    alerts.push_back({alert, std::move(pressed)});
}

void HeadlessHost::RunInBackground(std::chrono::milliseconds delay, std::function<void()> job) {
    worker.Add(delay, std::move(job));
}

} // namespace Host

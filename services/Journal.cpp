/*
 * Keeps a log of calls in two files, the current one and its predecessor. A record is built in
 * full before the lock is taken, then appended, after the current file has been moved over the old
 * one if it would outgrow half the limit. Reading takes the same lock and goes through the old
 * file first, which gives the order from oldest to newest.
 */
#include "services/Journal.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/chrono.h>

#include <fstream>

namespace Services {

Journal::Journal(Platform::Device& device, std::string_view name, std::uintmax_t limit)
    : device(device), path(device.DataDirectory() / "journals" / fmt::format("{}.jsonl", name)),
      oldPath(path.parent_path() / fmt::format("{}.old.jsonl", name)), limit(limit) {}

void Journal::Append(std::string_view call, const std::function<void(const Engine::Writer&)>& details) {
    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(device.Now()));
    const std::string record = Engine::Writer::Text([&](Engine::Writer entry) {
        entry.BeginRecord();
        entry.Member("time").SetString(fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", time));
        entry.Member("call").SetString(call);
        if (details) {
            details(entry);
        }
    });

    // Covers the size check, the rename and the write, so that no other thread can move the file
    // in between. It also guards `hasWarned`.
    const std::scoped_lock lock(mutex);
    try {
        Write(record + '\n');
    } catch (const Engine::FileError& error) {
        if (!std::exchange(hasWarned, true)) {
            Engine::Log::Warning("A journal misses entries: {}", error.what());
        }
    }
}

std::vector<Engine::Reader> Journal::Entries() const {
    const std::scoped_lock lock(mutex);
    std::vector<Engine::Reader> entries;
    for (const std::filesystem::path& part : {oldPath, path}) {
        std::ifstream file(part);
        for (std::string line; std::getline(file, line);) {
            try {
                entries.push_back(Engine::Reader::Parse(line, part.string(), Engine::UnknownFields::Ignore));
            } catch (const Engine::DataError& error) {
                Engine::Log::Warning("Passing over a damaged journal entry: {}", error.what());
            }
        }
    }
    return entries;
}

void Journal::Write(std::string_view line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With the default limit half is 131072 bytes: a file of 131000 and a line of 100 make 131100,
    // so the file is moved first. When there is no file yet, `error` is set and nothing is moved.
    if (!error && size + line.size() > limit / 2) {
        std::filesystem::rename(path, oldPath, error);
        if (error) {
            throw Engine::FileError(fmt::format("Cannot replace {}: {}", oldPath.string(), error.message()));
        }
    }
    Engine::Files::Append(path, line);
}

} // namespace Services

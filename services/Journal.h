#pragma once

#include "engine/core/data/Codec.h"
#include "platform/Device.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace Services {

/// What a local service was told, one JSON record to a line, in "journals/" + name + ".jsonl" in the data directory:
///
///     {"time":"2026-01-31T12:00:00Z","call":"vibrate","timings":[20]}
///
/// A full file becomes name + ".old.jsonl", replacing the one before. Callable from any thread.
class Journal {
public:
    static constexpr std::uintmax_t DefaultLimit = 256 * 1024;

    /// Both files together stay within `limit` bytes.
    Journal(Platform::Device& device, std::string_view name, std::uintmax_t limit = DefaultLimit);

    /// `details` adds the members that follow "time" and "call". A journal that cannot be written warns once.
    void Append(std::string_view call, const std::function<void(const Engine::Writer&)>& details = {});

    /// Oldest first, those of earlier runs included. A damaged line is passed over.
    std::vector<Engine::Reader> Entries() const;

private:
    /// Throws `Engine::FileError`.
    void Write(std::string_view line) const;

    Platform::Device& device;
    std::filesystem::path path;
    std::filesystem::path oldPath;
    std::uintmax_t limit;
    mutable std::mutex mutex;
    bool hasWarned = false;
};

} // namespace Services

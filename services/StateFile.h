#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "platform/Device.h"

#include <filesystem>
#include <string_view>

namespace Services {

/// The record that a local service keeps between runs, in "services/" + name + ".json" in the data directory.
/// Trouble with the file is a warning: the service goes on with what it has.
template <class Record>
class StateFile {
public:
    StateFile(const Platform::Device& device, std::string_view name)
        : path(device.DataDirectory() / "services" / fmt::format("{}.json", name)) {}

    /// A new record when there is none to be read.
    Record Load() const {
        Record record;
        try {
            if (const auto text = Engine::Files::Read(path)) {
                Engine::FromJson(*text, path.string(), record);
            }
        } catch (const std::runtime_error& error) {
            Engine::Log::Warning("A local service starts afresh: {}", error.what());
        }
        return record;
    }

    void Save(const Record& record) const {
        try {
            Engine::Files::Write(path, Engine::ToJson(record));
        } catch (const Engine::FileError& error) {
            Engine::Log::Warning("A local service cannot keep its state: {}", error.what());
        }
    }

private:
    std::filesystem::path path;
};

} // namespace Services

#include "sdk/Storages/File.h"

#include "engine/core/Files.h"
#include "engine/core/data/Reader.h"

#include <nlohmann/json.hpp>

namespace Zandrix::IOUtility::File {

void UpdateJsonAt(const std::filesystem::path& path, const std::function<void(nlohmann::ordered_json&)>& update) {
    const auto text = Engine::Files::Read(path);
    if (!text) {
        throw Engine::FileError(path.string() + " does not exist");
    }
    const Engine::Reader reader = Engine::Reader::Parse(*text, path.string());
    if (!reader.IsRecord()) {
        reader.Fail("expected a JSON object");
    }
    auto record = nlohmann::ordered_json::parse(reader.ToJson());
    update(record);
    Engine::Files::Write(path, record.dump());
}

} // namespace Zandrix::IOUtility::File

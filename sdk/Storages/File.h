#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>

namespace Zandrix::IOUtility::File {

/// Lets `update` change the JSON object in the file, and writes it back. Throws `Engine::FileError` or
/// `Engine::DataError`, leaving the file as it was.
void UpdateJsonAt(const std::filesystem::path& path, const std::function<void(nlohmann::ordered_json&)>& update);

} // namespace Zandrix::IOUtility::File

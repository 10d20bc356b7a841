#pragma once

#include "sdk/Storages/TableData.h"

#include <optional>
#include <string>
#include <string_view>

/// Text assets, named by their place under `assets/`.
namespace Zandrix::IOUtility::AssetLoader {

inline constexpr std::string_view TopResourcesPath = "assets/";

/// The table in the file `path` + ".txt". Nothing, with an error logged, when it is missing.
std::optional<TableData> LoadTsv(std::string_view path);
/// The content of the file `path`, with ".bytes" in place of its ending.
std::optional<std::string> LoadBytes(std::string_view path);

} // namespace Zandrix::IOUtility::AssetLoader

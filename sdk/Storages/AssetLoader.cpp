/*
 * Turns a path into an asset name, checks that the asset exists and reads it, either parsed into a
 * table or as it stands.
 */
#include "sdk/Storages/AssetLoader.h"

#include "engine/core/Log.h"
#include "engine/core/data/Resources.h"

#include <filesystem>

namespace Zandrix::IOUtility::AssetLoader {

using Engine::Resources;

std::optional<TableData> LoadTsv(std::string_view path) {
    const std::string name = fmt::format("{}.txt", path);
    if (!Resources::Exists(name)) {
        Engine::Log::Error("IOUtility: TSV file ({}) が見つかりません。\n"
                           ".tsv 拡張子はテキストアセットとしてはロードできないので注意してください。",
                           path);
        return std::nullopt;
    }
    return TableData::CreateFromTsv(Resources::ReadText(name));
}

std::optional<std::string> LoadBytes(std::string_view path) {
    // Only the last ending is swapped, so "a/b.png" becomes "a/b.bytes"; `LoadTsv` appends
    // instead. A missing asset gives nothing, with no error logged.
    const std::string name = std::filesystem::path(path).replace_extension(".bytes").generic_string();
    return Resources::Exists(name) ? std::optional(Resources::ReadText(name)) : std::nullopt;
}

} // namespace Zandrix::IOUtility::AssetLoader

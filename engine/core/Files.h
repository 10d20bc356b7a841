#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

/// The whole file, or nothing when it does not exist. Throws `FileError` when it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the whole file, making its directory if need be. However the write ends, the file holds either the old
/// content or the new. Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view content);

/// Adds `content` at the end of the file, making the file and its directory if need be. A write that is cut off, by a
/// full disk for instance, is taken back, so that the file never ends in part of `content`. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view content);

/// Moves a file that cannot be used out of the way, beside itself, to the first free name of "….damaged",
/// "….damaged.2", and so on, so that no copy set aside earlier is lost; returns that name. Throws `FileError`.
std::filesystem::path SetAside(const std::filesystem::path& path);

} // namespace Files

} // namespace Engine

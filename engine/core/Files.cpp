/*
 * Reads, replaces, extends and renames files through POSIX calls, and reports failures as
 * FileError. Descriptors are closed by scope, so the throwing paths release files and locks too.
 * Write prepares a hidden temporary file and renames it over the target, while Append writes in
 * place and cuts the file back if that fails. Both create the folder first and take a file lock
 * that lasts as long as the descriptor it was taken on.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine::Files {

namespace {

// Owns one open file number. It cannot be copied, because two owners would close the same number
// twice.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            close(number);
        }
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& path, int code) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code)));
}

// A write may take only part of the content, so the rest is offered again; one interrupted by a
// signal is simply repeated. On false, errno holds the reason.
bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool WriteAndSync(const Descriptor& file, std::string_view content) {
    return WriteAll(file, content) && fsync(file.Number()) == 0;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        // ENOTDIR means that a parent in the path is a plain file, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail("read", path, errno);
    }
    std::string content;
    std::array<char, 16384> buffer;
    // Zero marks the end of the file and ends the loop; -1 enters the body, where an interrupted
    // read is tried again.
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            content.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", path, errno);
        }
    }
    return content;
}

void Write(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Needed to the end of the call: it carries the lock and lets the rename itself be synced.
    // Declared before the file's descriptor, it is closed after it.
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (!directory.IsOpen()) {
        // If making the folder failed, that error is nearer the cause than the failed open.
        Fail("write", path, error ? error.value() : errno);
    }
    // Keeps a second copy of the game out of the temporary file. Where there are no locks, the write goes on without.
    flock(directory.Number(), LOCK_EX);

    // In the same folder, because a rename cannot cross file systems: "saves/a.json" is prepared
    // as "saves/.a.json.new".
    const std::filesystem::path temporary = folder / ("." + path.filename().string() + ".new");
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The content is synced before the rename, so that the real name is not given to data that has
    // yet to reach the disk.
    if (!file.IsOpen() || !WriteAndSync(file, content) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may overwrite errno.
        const int code = errno;
        unlink(temporary.c_str());
        Fail("write", path, code);
    }
    fsync(directory.Number());
}

void Append(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen()) {
        Fail("write", path, error ? error.value() : errno);
    }
    // Keeps a second copy of the game from adding to the file between finding its end and taking a write back.
    flock(file.Number(), LOCK_EX);
    // Taken under the lock and before writing: this is the length to return to if the write fails
    // halfway.
    const off_t end = lseek(file.Number(), 0, SEEK_END);
    if (!WriteAll(file, content)) {
        const int code = errno;
        if (end >= 0) {
            ftruncate(file.Number(), end);
        }
        Fail("write", path, code);
    }
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".damaged";
    std::error_code error;
    // The link itself is examined, so a dangling symbolic link also counts as a taken name. If the
    // status cannot be read, the loop ends and the rename reports the trouble.
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.damaged.{}", path.string(), number);
    }
    std::filesystem::rename(path, aside, error);
    if (error) {
        throw FileError(
            fmt::format("{} cannot be set aside as {}: {}", path.string(), aside.string(), error.message()));
    }
    return aside;
}

} // namespace Engine::Files

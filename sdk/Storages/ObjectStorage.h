#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Storages/Enc.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Zandrix::Storages {

enum class LogLevel { Vorbose = 0, Info = 1 };

/// How much the storage says about its progress.
struct StorageLogLevel {
    static StorageLogLevel& Instance();
    static bool IsVorbose() { return Instance().logLevel == LogLevel::Vorbose; }

    LogLevel logLevel = LogLevel::Info;
};

/// The directory that a storage's own directory lies in.
class DataPath {
public:
    virtual ~DataPath() = default;

    virtual std::filesystem::path Path() const = 0;
};

class PersistentDataPath : public DataPath {
public:
    PersistentDataPath();

    std::filesystem::path Path() const override { return path; }

private:
    std::filesystem::path path;
};

/// A directory with one file to a key, each holding a record as enciphered JSON. Where no key is given, it is the full
/// name of the record's type.
class ObjectStorage {
public:
    static constexpr std::string_view DefaultDirectory = "ObjectStorage";

    static ObjectStorage& Default();

    /// Without a `dataPath`, in the app's data directory.
    explicit ObjectStorage(std::string_view dir = DefaultDirectory, std::shared_ptr<const DataPath> dataPath = {});

    /// When false, the files hold plain JSON.
    bool EncryptData() const { return encryptData; }
    void SetEncryptData(bool value) { encryptData = value; }

    /// Replaces the file in one step, so that an interrupted save leaves the old one. Throws `Engine::FileError`.
    /// A file that could not be read in this run is left as it is.
    template <class T>
    void Save(std::string_view key, const T& record) {
        WriteJson(key, Engine::ToJson(record));
    }

    /// Fills the fields that the file names. False, changing nothing, when it is missing or (with a warning naming it)
    /// unreadable. A file that does not decipher or parse is set aside beside itself, under the first free name of
    /// "….damaged", "….damaged.2", ...; one that cannot be read at all is neither used nor saved over in this run.
    template <class T>
    bool Overwrite(std::string_view key, T& record) {
        return ReadJson(key, [&](std::string_view json) { Engine::FromJson(json, key, record); });
    }

    template <class T>
    std::optional<T> Load(std::string_view key = Engine::FullTypeName<T>()) {
        T record{};
        return Overwrite(key, record) ? std::optional(std::move(record)) : std::nullopt;
    }

    template <class T>
    void Save(const T& record) {
        Save(Engine::FullTypeName<T>(), record);
    }
    template <class T>
    bool Overwrite(T& record) {
        return Overwrite(Engine::FullTypeName<T>(), record);
    }
    template <class T>
    bool Remove() {
        return Remove(Engine::FullTypeName<T>());
    }

    // These tell whether there was anything to remove.
    bool Remove(std::string_view key);
    bool RemoveAll();

    std::filesystem::path GetPath(std::string_view key);

    /// Whether the file of `key` is left as it is in this run, since it could not be read or set aside.
    bool IsHeldBack(std::string_view key) const { return unread.contains(key); }

private:
    std::filesystem::path Directory() const { return dataPath->Path() / dir; }
    void WriteJson(std::string_view key, std::string_view json);
    bool ReadJson(std::string_view key, const std::function<void(std::string_view)>& parse);
    void SetAside(std::string_view key, const std::filesystem::path& path, std::string_view reason);
    void KeepUnread(std::string_view key, std::string_view reason);

    Enc enc;
    bool encryptData = true;
    std::string dir;
    std::shared_ptr<const DataPath> dataPath;
    bool isInitDir = false;
    /// Files that could not be read, or could not be set aside, in this run. What they hold may still be recovered,
    /// so they are not saved over.
    std::set<std::string, std::less<>> unread;
};

} // namespace Zandrix::Storages

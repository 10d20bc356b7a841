#include "sdk/Storages/ObjectStorage.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sdk/Storages/CipherSettings.h"

namespace Zandrix::Storages {

StorageLogLevel& StorageLogLevel::Instance() {
    return Engine::AppLocal<StorageLogLevel>();
}

PersistentDataPath::PersistentDataPath() : path(Engine::CurrentDevice().DataDirectory()) {}

ObjectStorage& ObjectStorage::Default() {
    return Engine::AppLocal<ObjectStorage>();
}

ObjectStorage::ObjectStorage(std::string_view dir, std::shared_ptr<const DataPath> dataPath)
    : enc(CipherSettings::Instance().ObjectStorageCipher()), dir(dir),
      dataPath(dataPath ? std::move(dataPath) : std::make_shared<PersistentDataPath>()) {}

bool ObjectStorage::Remove(std::string_view key) {
    const bool existed = std::filesystem::remove(GetPath(key));
    if (const auto found = unread.find(key); found != unread.end()) {
        unread.erase(found);
    }
    return existed;
}

bool ObjectStorage::RemoveAll() {
    const std::filesystem::path directory = Directory();
    if (!std::filesystem::exists(directory)) {
        return false;
    }
    Engine::Log::Info("Remove all object in {}", directory.string());
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    unread.clear();
    return true;
}

std::filesystem::path ObjectStorage::GetPath(std::string_view key) {
    if (!isInitDir) {
        // Where it cannot be made, the write that needs it says so.
        std::error_code error;
        std::filesystem::create_directories(Directory(), error);
        isInitDir = !error;
    }
    return Directory() / key;
}

void ObjectStorage::WriteJson(std::string_view key, std::string_view json) {
    if (unread.contains(key)) {
        return;
    }
    Engine::Files::Write(GetPath(key), encryptData ? enc.EncryptString(json) : std::string(json));
}

bool ObjectStorage::ReadJson(std::string_view key, const std::function<void(std::string_view)>& parse) {
    const std::filesystem::path path = GetPath(key);
    std::optional<std::string> content;
    try {
        content = Engine::Files::Read(path);
    } catch (const Engine::FileError& error) {
        KeepUnread(key, error.what());
        return false;
    }
    if (!content) {
        if (StorageLogLevel::IsVorbose()) {
            Engine::Log::Info("Key:{} not found", key);
        }
        return false;
    }
    try {
        parse(encryptData ? enc.DecryptString(*content) : *content);
        return true;
    } catch (const std::runtime_error& error) {
        SetAside(key, path, fmt::format("Fail to parse json for key:{}: {}", key, error.what()));
        return false;
    }
}

void ObjectStorage::SetAside(std::string_view key, const std::filesystem::path& path, std::string_view reason) {
    // The next save would overwrite whatever could still be recovered by hand.
    try {
        Engine::Log::Warning("{} (set aside as {})", reason, Engine::Files::SetAside(path).string());
    } catch (const Engine::FileError& error) {
        KeepUnread(key, fmt::format("{}; {}", reason, error.what()));
    }
}

void ObjectStorage::KeepUnread(std::string_view key, std::string_view reason) {
    unread.emplace(key);
    Engine::Log::Warning("{}; what it holds is not used or saved over until the game starts again", reason);
}

} // namespace Zandrix::Storages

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
    return std::filesystem::remove(GetPath(key));
}

bool ObjectStorage::RemoveAll() {
    const std::filesystem::path directory = Directory();
    if (!std::filesystem::exists(directory)) {
        return false;
    }
    Engine::Log::Info("Remove all object in {}", directory.string());
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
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
    Engine::Files::Write(GetPath(key), encryptData ? enc.EncryptString(json) : std::string(json));
}

bool ObjectStorage::ReadJson(std::string_view key, const std::function<void(std::string_view)>& parse) {
    try {
        if (const auto content = Engine::Files::Read(GetPath(key))) {
            parse(encryptData ? enc.DecryptString(*content) : *content);
            return true;
        }
        if (StorageLogLevel::IsVorbose()) {
            Engine::Log::Info("Key:{} not found", key);
        }
    } catch (const std::runtime_error& error) {
        Engine::Log::Warning("Fail to parse json for key:{}", key);
        Engine::Log::Warning("{}", error.what());
    }
    return false;
}

} // namespace Zandrix::Storages

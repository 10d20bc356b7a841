#include "sdk/Storages/KeyValueStore.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <utility>

namespace Zandrix::Storages {

namespace {

/// A store as its file holds it.
struct StoredPairs {
    static void Describe(Engine::Fields<StoredPairs>& fields) {
        fields.Add("keys", &StoredPairs::keys).Add("values", &StoredPairs::values);
    }

    void OnLoaded(const Engine::Reader& reader) const {
        if (keys.size() != values.size()) {
            reader.Fail(fmt::format("has {} keys but {} values", keys.size(), values.size()));
        }
    }

    std::vector<std::string> keys;
    std::vector<std::string> values;
};

} // namespace

KeyValueStore& KeyValueStore::Get(std::string_view name) {
    return KeyValueStoreRepository::Default().Get(name);
}

KeyValueStore::KeyValueStore(std::string_view name, ObjectStorage& storage) : name(name), storage(storage) {
    if (const auto stored = storage.Load<StoredPairs>(name)) {
        for (std::size_t index = 0; index < stored->keys.size(); ++index) {
            SetText(stored->keys[index], stored->values[index]);
        }
        isDirty = false;
    }
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return FromText<int>(GetString(key)).value_or(fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return FromText<float>(GetString(key)).value_or(fallback);
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    return FromText<bool>(GetString(key)).value_or(fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = keyValues.find(key);
    return found != keyValues.end() ? found->second : std::string(fallback);
}

bool KeyValueStore::Remove(std::string_view key) {
    const auto found = keyValues.find(key);
    if (found == keyValues.end()) {
        return false;
    }
    std::erase(keys, found->first);
    keyValues.erase(found);
    MarkChanged();
    return true;
}

void KeyValueStore::RemoveAll() {
    Engine::Log::Info("Remove all keys of KVS:{}", name);
    keys.clear();
    keyValues.clear();
    storage.Remove(name);
    isDirty = false;
}

bool KeyValueStore::Save() {
    if (storage.IsHeldBack(name)) {
        return false;
    }
    if (!isDirty) {
        return true;
    }
    StoredPairs stored{keys, {}};
    for (const std::string& key : keys) {
        stored.values.push_back(keyValues.at(key));
    }
    try {
        storage.Save(name, stored);
        isDirty = false;
        return true;
    } catch (const Engine::FileError& error) {
        Engine::Log::Error("{}", error.what());
        return false;
    }
}

void KeyValueStore::SetMultiKeysScope(const std::function<void()>& scope) {
    const bool wasAutoSave = std::exchange(autoSave, false);
    try {
        scope();
    } catch (...) {
        autoSave = wasAutoSave;
        throw;
    }
    autoSave = wasAutoSave;
    Save();
}

void KeyValueStore::SetText(std::string_view key, std::string_view text) {
    if (keyValues.insert_or_assign(std::string(key), std::string(text)).second) {
        keys.emplace_back(key);
    }
    MarkChanged();
}

void KeyValueStore::MarkChanged() {
    isDirty = true;
    if (autoSave) {
        Save();
    }
}

KeyValueStoreRepository& KeyValueStoreRepository::Default() {
    return Engine::AppLocal<KeyValueStoreRepository>();
}

KeyValueStore& KeyValueStoreRepository::Get(std::string_view name) {
    return stores.try_emplace(std::string(name), name, storage).first->second;
}

} // namespace Zandrix::Storages

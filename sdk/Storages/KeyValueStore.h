#pragma once

#include "engine/core/Log.h"
#include "sdk/Storages/ObjectStorage.h"
#include "sdk/Storages/TextValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::Storages {

/// A named dictionary of texts, kept in one file of an object storage. Changes reach the file on `Save`.
class KeyValueStore {
public:
    /// The store of that name in the default storage, loaded on first use.
    static KeyValueStore& Get(std::string_view name);

    /// Loads it. A missing, damaged or unreadable file leaves it empty (see `ObjectStorage::Overwrite`).
    KeyValueStore(std::string_view name, ObjectStorage& storage);

    /// When true, every change is saved at once.
    bool AutoSave() const { return autoSave; }
    void SetAutoSave(bool value) { autoSave = value; }

    bool HasKey(std::string_view key) const { return keyValues.contains(key); }
    /// In the order in which they were added.
    const std::vector<std::string>& Keys() const { return keys; }

    /// A number, a flag or a string is kept as its text, a record as its JSON.
    template <class T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            SetText(key, ToText(value));
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            SetText(key, value);
        } else {
            SetText(key, Engine::ToJson(value));
        }
    }

    /// Nothing when the key is missing, or (with an error logged) its text is no `T`.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto found = keyValues.find(key);
        if (found == keyValues.end()) {
            return std::nullopt;
        }
        try {
            return Parse<T>(found->second, key);
        } catch (const Engine::DataError& error) {
            Engine::Log::Error("KeyValueStore {}: {}", name, error.what());
            return std::nullopt;
        }
    }

    /// As `Find`, with the default of `T` for nothing.
    template <class T>
    T Get(std::string_view key) const {
        return Find<T>(key).value_or(T{});
    }

    template <class T>
    std::vector<T> LoadAll() const {
        std::vector<T> all;
        for (const std::string& key : keys) {
            all.push_back(Get<T>(key));
        }
        return all;
    }

    // These give the fallback, silently, when the key is missing or its text does not parse.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Tells whether the key was there.
    bool Remove(std::string_view key);
    /// Deletes the file too.
    void RemoveAll();

    /// Does nothing unless something has changed. A file that cannot be written is logged, and the changes wait for
    /// the next save: a full disk must not stop the game. Tells whether the file holds what the store does, which it
    /// never does while it is held back (see `ObjectStorage::IsHeldBack`).
    bool Save();
    /// Runs a group of changes, and saves once.
    void SetMultiKeysScope(const std::function<void()>& scope);

private:
    template <class T>
    static T Parse(const std::string& text, std::string_view key) {
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (!std::is_arithmetic_v<T>) {
            T record{};
            Engine::FromJson(text, key, record);
            return record;
        } else if constexpr (!Engine::PlainValue<T>) {
            throw Engine::DataError(fmt::format("Unsupported primitive type:{}", Engine::TypeName<T>()));
        } else if (const auto value = FromText<T>(text)) {
            return *value;
        } else {
            throw Engine::DataError(fmt::format("{}: \"{}\" is no {}", key, text, Engine::TypeName<T>()));
        }
    }

    void SetText(std::string_view key, std::string_view text);
    void MarkChanged();

    std::string name;
    ObjectStorage& storage;
    std::vector<std::string> keys;
    std::map<std::string, std::string, std::less<>> keyValues;
    bool isDirty = false;
    bool autoSave = false;
};

class IKeyValueStoreRepository {
public:
    virtual ~IKeyValueStoreRepository() = default;

    /// The same store every time, for as long as the repository lives.
    virtual KeyValueStore& Get(std::string_view name) = 0;
};

class KeyValueStoreRepository : public IKeyValueStoreRepository {
public:
    static KeyValueStoreRepository& Default();

    explicit KeyValueStoreRepository(ObjectStorage& storage = ObjectStorage::Default()) : storage(storage) {}

    KeyValueStore& Get(std::string_view name) override;

private:
    ObjectStorage& storage;
    std::map<std::string, KeyValueStore, std::less<>> stores;
};

} // namespace Zandrix::Storages

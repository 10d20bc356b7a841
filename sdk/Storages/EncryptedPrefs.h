#pragma once

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

#include <optional>
#include <string>
#include <string_view>

/// The typed preferences of the whole app. Each entry is kept twice, key and value enciphered: in the engine's
/// preferences, and in the store "PlayerPrefsKVS", which is read first. Where a save reached one copy alone, the copy
/// saved last gives the values that both hold. An empty key is ignored, and an empty or damaged value reads as missing.
/// Main thread only.
namespace Zandrix::IOUtility::EncryptedPrefs {

inline constexpr std::string_view TrueString = "1";
inline constexpr std::string_view FalseString = "0";

/// Writes both copies, whole, each with the count of this save. A copy that cannot be written is logged, and waits
/// for the next save. A later run takes each entry that both copies hold from the copy saved last.
void Save();

// These change the entry in memory.
void SetEncryptedString(std::string_view key, std::string_view value);
void SetEncryptedInt(std::string_view key, int value);
void SetEncryptedFloat(std::string_view key, float value);
void SetEncryptedDouble(std::string_view key, double value);
void SetEncryptedBool(std::string_view key, bool value);
template <class T>
void SetEncryptedObject(std::string_view key, const T& record) {
    SetEncryptedString(key, Engine::ToJson(record));
}

// These also `Save`.
void SaveEncryptedString(std::string_view key, std::string_view value);
void SaveEncryptedInt(std::string_view key, int value);
void SaveEncryptedFloat(std::string_view key, float value);
void SaveEncryptedDouble(std::string_view key, double value);
void SaveEncryptedBool(std::string_view key, bool value);
template <class T>
void SaveEncryptedObject(std::string_view key, const T& record) {
    SaveEncryptedString(key, Engine::ToJson(record));
}

std::string LoadEncryptedString(std::string_view key, std::string_view fallback = {});
int LoadEncryptedInt(std::string_view key, int fallback = 0);
float LoadEncryptedFloat(std::string_view key, float fallback = 0);
double LoadEncryptedDouble(std::string_view key, double fallback = 0);
bool LoadEncryptedBool(std::string_view key, bool fallback = false);

/// Nothing when the record is missing, or (with a warning) is no `T`.
template <class T>
std::optional<T> LoadEncryptedObject(std::string_view key) {
    const std::string json = LoadEncryptedString(key);
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        T record{};
        Engine::FromJson(json, key, record);
        return record;
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("EncryptedPrefs: ignoring an unreadable record: {}", error.what());
        return std::nullopt;
    }
}

// These save what they return.
/// Looks only at the engine's preferences.
std::string LoadAndSaveEncryptedString(std::string_view key, std::string_view fallback = {});
int LoadAndSaveEncryptedInt(std::string_view key, int fallback = 0);
float LoadAndSaveEncryptedFloat(std::string_view key, float fallback = 0);
bool LoadAndSaveEncryptedBool(std::string_view key, bool fallback = false);

bool HasEncryptedKey(std::string_view key);
/// Reaches the files with the next `Save`.
void DeleteEncryptedKey(std::string_view key);
/// The plain preferences too.
void DeleteAll();
/// Deletes everything but the records of the SDK's own managers.
void DeleteExceptSettings();

} // namespace Zandrix::IOUtility::EncryptedPrefs

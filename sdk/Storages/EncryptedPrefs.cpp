#include "sdk/Storages/EncryptedPrefs.h"

#include "engine/core/Preferences.h"
#include "sdk/Storages/CipherSettings.h"
#include "sdk/Storages/KeyValueStore.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace Zandrix::IOUtility::EncryptedPrefs {

using Engine::Preferences;
using Storages::FromText;
using Storages::ToText;

namespace {

constexpr std::string_view MirrorName = "PlayerPrefsKVS";

const Enc& Cipher() {
    struct PreferencesCipher {
        Enc enc = Storages::CipherSettings::Instance().PreferencesCipher();
    };
    return Engine::AppLocal<PreferencesCipher>().enc;
}

// Plain entries of both copies, beside the enciphered ones, whose keys they cannot match.
/// The number of the save that wrote the copy last, written with its values. Each save takes the next number after
/// the higher count of the copies that the run could read.
constexpr std::string_view SaveCountKey = "EncryptedPrefs.SaveCount";
/// Wide enough that no player reaches its end; a count edited to the end stays there.
using SaveNumber = std::int64_t;
constexpr SaveNumber LastSaveNumber = std::numeric_limits<SaveNumber>::max();
/// There when the copy was last saved in a run that could not read the other one, whose count it could then not pass.
constexpr std::string_view OtherUnreadKey = "EncryptedPrefs.OtherCopyUnread";
/// Earlier builds kept no count, but marked the engine's preferences while they held saves that the mirror lacked.
constexpr std::string_view MirrorBehindKey = "EncryptedPrefs.MirrorIsBehind";

bool IsBookkeeping(std::string_view key) {
    return key == SaveCountKey || key == OtherUnreadKey || key == MirrorBehindKey;
}

std::filesystem::file_time_type SavedAt(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    return error ? std::filesystem::file_time_type::min() : time;
}

/// The plain text of a stored one, or nothing when it is damaged: when it does not decipher, or not to text. Empty is
/// the stored form of an empty value.
std::optional<std::string> Deciphered(const std::string& stored) {
    try {
        return stored.empty() ? stored : Cipher().DecryptString(stored);
    } catch (const CipherError&) {
        return std::nullopt;
    }
}

std::filesystem::path MirrorPath() {
    return Storages::ObjectStorage::Default().GetPath(MirrorName);
}

/// The mirror, and the count of the latest save. On first use, each entry that both copies hold takes the value of the
/// copy saved last in both, so that whichever is written next holds the newest values.
struct Copies {
    Copies() {
        Preferences& preferences = Preferences::Instance();
        const bool isMirrorRead = !Storages::ObjectStorage::Default().IsHeldBack(MirrorName);
        // A copy without a count, or with one that is no number, is the older.
        const SaveNumber preferencesCount = FromText<SaveNumber>(preferences.GetString(SaveCountKey))
                                                .value_or(preferences.Has(MirrorBehindKey) ? 1 : 0);
        const SaveNumber mirrorCount = FromText<SaveNumber>(store.GetString(SaveCountKey)).value_or(0);
        saveCount = std::max(preferencesCount, mirrorCount);
        if (!isMirrorRead || preferences.IsHeldBack()) {
            return;
        }

        // The counts order two copies only when the latest save of each saw the other. A run that could read one
        // alone counted on from its own count, so then the file times tell which was saved last. So they do when
        // both counts have reached the end, where counting stops.
        const std::filesystem::path mirrorPath = MirrorPath();
        const bool isCountAtEnd = preferencesCount == mirrorCount && mirrorCount == LastSaveNumber;
        const bool preferencesWin = preferences.Has(OtherUnreadKey) || store.HasKey(OtherUnreadKey) || isCountAtEnd
                                        ? SavedAt(preferences.Path()) > SavedAt(mirrorPath)
                                        : preferencesCount > mirrorCount;
        bool isDamageMended = false;
        // An entry that only one copy holds is kept: it may be the last copy of its value.
        for (const std::string& key : std::vector(store.Keys())) {
            if (IsBookkeeping(key) || !preferences.Has(key)) {
                continue;
            }
            const std::string preferencesValue = preferences.GetString(key);
            const std::string mirrorValue = store.GetString(key);
            const bool preferencesReads = Deciphered(preferencesValue).has_value();
            const bool mirrorReads =
                mirrorValue == preferencesValue ? preferencesReads : Deciphered(mirrorValue).has_value();
            if (!preferencesReads && !mirrorReads) {
                // Nothing of it can be read back, so it goes, as though it had never been saved.
                Engine::Log::Warning("EncryptedPrefs: dropping the value of \"{}\", which is damaged in {} and in {}",
                                     Deciphered(key).value_or(key), preferences.Path().string(), mirrorPath.string());
                preferences.Delete(key);
                store.Remove(key);
                isDamageMended = true;
                continue;
            }
            if (preferencesValue == mirrorValue) {
                continue;
            }
            // A value that does not decipher never outweighs one that does, however new its copy.
            const bool takePreferences = preferencesReads == mirrorReads ? preferencesWin : preferencesReads;
            if (preferencesReads != mirrorReads) {
                Engine::Log::Warning("EncryptedPrefs: ignoring a damaged value of \"{}\" in {}; the one in {} serves",
                                     Deciphered(key).value_or(key),
                                     (takePreferences ? mirrorPath : preferences.Path()).string(),
                                     (takePreferences ? preferences.Path() : mirrorPath).string());
                isDamageMended = true;
            }
            if (takePreferences) {
                store.Set(key, preferencesValue);
            } else {
                preferences.SetString(key, mirrorValue);
            }
        }
        // Else a damage would be told of again at every start until a save. Each copy keeps its count: for the
        // entries that both hold, both now agree, so whichever of them outweighs the other next time gives the same.
        if (isDamageMended) {
            preferences.Save();
            store.Save();
        }
    }

    Storages::KeyValueStore& store = Storages::KeyValueStore::Get(MirrorName);
    SaveNumber saveCount = 0;
};

Copies& TheCopies() {
    return Engine::AppLocal<Copies>();
}

Storages::KeyValueStore& Mirror() {
    return TheCopies().store;
}

/// The engine's preferences, once weighed against the mirror: before that, they may hold values that it outweighs.
Preferences& Weighed() {
    TheCopies();
    return Preferences::Instance();
}

/// The value that one copy holds for `key`: nothing, with a warning naming its file, when the stored text is damaged.
std::optional<std::string> ReadValue(std::string_view key, const std::string& stored,
                                     const std::filesystem::path& file) {
    auto value = Deciphered(stored);
    if (!value) {
        Engine::Log::Warning("EncryptedPrefs: ignoring a damaged value of \"{}\" in {}", key, file.string());
    }
    return value;
}

/// Empty when missing. What only the engine's preferences hold is copied to the mirror.
std::string Lookup(std::string_view key) {
    const std::string storedKey = Cipher().EncryptString(key);
    if (Mirror().HasKey(storedKey)) {
        if (const auto value = ReadValue(key, Mirror().GetString(storedKey), MirrorPath())) {
            return *value;
        }
    }

    if (const std::string stored = Weighed().GetString(storedKey); !stored.empty()) {
        const auto value = ReadValue(key, stored, Weighed().Path());
        if (value) {
            Mirror().Set(storedKey, stored);
        }
        return value.value_or("");
    }

    // Earlier builds stored their values in the clear.
    std::string plain = Weighed().GetString(key);
    if (!plain.empty()) {
        Mirror().Set(storedKey, Cipher().EncryptString(plain));
    }
    return plain;
}

} // namespace

void Save() {
    Preferences& preferences = Weighed();
    Copies& copies = TheCopies();
    if (copies.saveCount < LastSaveNumber) {
        ++copies.saveCount;
    }
    const std::string count = ToText(copies.saveCount);
    preferences.SetString(SaveCountKey, count);
    preferences.Delete(MirrorBehindKey);
    copies.store.Set(SaveCountKey, count);
    if (Storages::ObjectStorage::Default().IsHeldBack(MirrorName)) {
        preferences.SetString(OtherUnreadKey, TrueString);
    } else {
        preferences.Delete(OtherUnreadKey);
    }
    if (preferences.IsHeldBack()) {
        copies.store.Set(OtherUnreadKey, TrueString);
    } else {
        copies.store.Remove(OtherUnreadKey);
    }
    preferences.Save();
    copies.store.Save();
}

void SetEncryptedString(std::string_view key, std::string_view value) {
    if (key.empty()) {
        return;
    }
    const std::string storedKey = Cipher().EncryptString(key);
    const std::string stored = value.empty() ? "" : Cipher().EncryptString(value);
    Weighed().SetString(storedKey, stored);
    Mirror().Set(storedKey, stored);
}

void SetEncryptedInt(std::string_view key, int value) {
    SetEncryptedString(key, ToText(value));
}

void SetEncryptedFloat(std::string_view key, float value) {
    SetEncryptedString(key, ToText(value));
}

void SetEncryptedDouble(std::string_view key, double value) {
    SetEncryptedString(key, ToText(value));
}

void SetEncryptedBool(std::string_view key, bool value) {
    SetEncryptedString(key, value ? TrueString : FalseString);
}

void SaveEncryptedString(std::string_view key, std::string_view value) {
    SetEncryptedString(key, value);
    Save();
}

void SaveEncryptedInt(std::string_view key, int value) {
    SetEncryptedInt(key, value);
    Save();
}

void SaveEncryptedFloat(std::string_view key, float value) {
    SetEncryptedFloat(key, value);
    Save();
}

void SaveEncryptedDouble(std::string_view key, double value) {
    SetEncryptedDouble(key, value);
    Save();
}

void SaveEncryptedBool(std::string_view key, bool value) {
    SetEncryptedBool(key, value);
    Save();
}

std::string LoadEncryptedString(std::string_view key, std::string_view fallback) {
    const std::string value = Lookup(key);
    return value.empty() ? std::string(fallback) : value;
}

int LoadEncryptedInt(std::string_view key, int fallback) {
    return FromText<int>(Lookup(key)).value_or(fallback);
}

float LoadEncryptedFloat(std::string_view key, float fallback) {
    return FromText<float>(Lookup(key)).value_or(fallback);
}

double LoadEncryptedDouble(std::string_view key, double fallback) {
    return FromText<double>(Lookup(key)).value_or(fallback);
}

bool LoadEncryptedBool(std::string_view key, bool fallback) {
    return LoadEncryptedString(key, fallback ? TrueString : FalseString) == TrueString;
}

std::string LoadAndSaveEncryptedString(std::string_view key, std::string_view fallback) {
    Preferences& preferences = Weighed();
    std::string value =
        ReadValue(key, preferences.GetString(Cipher().EncryptString(key)), preferences.Path()).value_or("");
    if (value.empty()) {
        value = fallback;
    }
    if (!value.empty()) {
        SaveEncryptedString(key, value);
    }
    return value;
}

int LoadAndSaveEncryptedInt(std::string_view key, int fallback) {
    const int value = LoadEncryptedInt(key, fallback);
    SaveEncryptedInt(key, value);
    return value;
}

float LoadAndSaveEncryptedFloat(std::string_view key, float fallback) {
    const float value = LoadEncryptedFloat(key, fallback);
    SaveEncryptedFloat(key, value);
    return value;
}

bool LoadAndSaveEncryptedBool(std::string_view key, bool fallback) {
    const bool value = LoadEncryptedBool(key, fallback);
    SaveEncryptedBool(key, value);
    return value;
}

bool HasEncryptedKey(std::string_view key) {
    const std::string storedKey = Cipher().EncryptString(key);
    return Mirror().HasKey(storedKey) || Weighed().Has(storedKey);
}

void DeleteEncryptedKey(std::string_view key) {
    const std::string storedKey = Cipher().EncryptString(key);
    Weighed().Delete(storedKey);
    Mirror().Remove(storedKey);
}

void DeleteAll() {
    Weighed().DeleteAll();
    Mirror().RemoveAll();
}

} // namespace Zandrix::IOUtility::EncryptedPrefs

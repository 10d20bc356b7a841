#include "sdk/Storages/EncryptedPrefs.h"

#include "engine/core/Preferences.h"
#include "sdk/Storages/CipherSettings.h"
#include "sdk/Storages/KeyValueStore.h"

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

Storages::KeyValueStore& Mirror() {
    struct CaughtUpMirror {
        CaughtUpMirror() {
            // While the mirror is behind, the engine's preferences hold the newer value of every entry that both hold.
            // One that the mirror alone holds is kept: it may be the last copy.
            if (Preferences::Instance().Has(MirrorBehindKey)) {
                for (const std::string& key : store.Keys()) {
                    if (Preferences::Instance().Has(key)) {
                        store.Set(key, Preferences::Instance().GetString(key));
                    }
                }
            }
        }

        Storages::KeyValueStore& store = Storages::KeyValueStore::Get(MirrorName);
    };
    return Engine::AppLocal<CaughtUpMirror>().store;
}

/// Nothing, with a warning, when the stored text is damaged.
std::optional<std::string> Decipher(std::string_view key, const std::string& stored) {
    try {
        return stored.empty() ? stored : Cipher().DecryptString(stored);
    } catch (const CipherError& error) {
        Engine::Log::Warning("EncryptedPrefs: ignoring a damaged value of \"{}\": {}", key, error.what());
        return std::nullopt;
    }
}

/// Empty when missing. What only the engine's preferences hold is copied to the mirror.
std::string Lookup(std::string_view key) {
    const std::string storedKey = Cipher().EncryptString(key);
    if (Mirror().HasKey(storedKey)) {
        if (const auto value = Decipher(key, Mirror().GetString(storedKey))) {
            return *value;
        }
    }

    if (const std::string stored = Preferences::Instance().GetString(storedKey); !stored.empty()) {
        const auto value = Decipher(key, stored);
        if (value) {
            Mirror().Set(storedKey, stored);
        }
        return value.value_or("");
    }

    // Earlier builds stored their values in the clear.
    std::string plain = Preferences::Instance().GetString(key);
    if (!plain.empty()) {
        Mirror().Set(storedKey, Cipher().EncryptString(plain));
    }
    return plain;
}

} // namespace

void Save() {
    Preferences& preferences = Preferences::Instance();
    preferences.Save();
    if (const bool isBehind = !Mirror().Save(); isBehind != preferences.Has(MirrorBehindKey)) {
        if (isBehind) {
            preferences.SetString(MirrorBehindKey, TrueString);
        } else {
            preferences.Delete(MirrorBehindKey);
        }
        preferences.Save();
    }
}

void SetEncryptedString(std::string_view key, std::string_view value) {
    if (key.empty()) {
        return;
    }
    const std::string storedKey = Cipher().EncryptString(key);
    const std::string stored = value.empty() ? "" : Cipher().EncryptString(value);
    Preferences::Instance().SetString(storedKey, stored);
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
    std::string value = Decipher(key, Preferences::Instance().GetString(Cipher().EncryptString(key))).value_or("");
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
    return Mirror().HasKey(storedKey) || Preferences::Instance().Has(storedKey);
}

void DeleteEncryptedKey(std::string_view key) {
    const std::string storedKey = Cipher().EncryptString(key);
    Preferences::Instance().Delete(storedKey);
    Mirror().Remove(storedKey);
}

void DeleteAll() {
    Preferences::Instance().DeleteAll();
    Mirror().RemoveAll();
}

} // namespace Zandrix::IOUtility::EncryptedPrefs

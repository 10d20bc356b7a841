/*
 * Feeds stored data to the app at four depths: the raw files, the JSON inside the enciphered
 * stores, the single entries of those stores, and the remote configuration. MakeSave plays a
 * session to get a well-formed sample together with the ciphers that wrote it. StoresOf and
 * EntriesOf take the encryption off to give the mutator readable text, and FilesWithStores and
 * FilesWithEntries put it back on, so that damage reaches the code behind the ciphers. Each run
 * ends in RunOn, which writes the files to a new directory and starts the managers or the game on
 * it.
 */
#include "engine/core/Files.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/MoneyManager.h"
#include "framework/Skin/SkinDataManager.h"
#include "game/UI/Skins/ItemGroupController.h"
#include "sdk/Storages/CipherSettings.h"
#include "sdk/Storages/Enc.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "tools/fuzz/BareApp.h"
#include "tools/fuzz/Target.h"
#include "tools/fuzz/Tour.h"

#include <fmt/core.h>

#include <set>

namespace Fuzz {

namespace {

namespace Files = Engine::Files;
using Zandrix::Enc;

constexpr std::string_view StorageFolder = "ObjectStorage/";
constexpr std::string_view MirrorFile = "ObjectStorage/PlayerPrefsKVS";
constexpr std::string_view PreferencesFile = "preferences.json";
constexpr std::string_view RemoteFile = "remote-config.json";
/// Stands between a file's name and a key in the place of an entry.
constexpr char KeyMark = '#';

/// A key-value store as its file holds it.
struct Store {
    static void Describe(Engine::Fields<Store>& fields) {
        fields.Add("keys", &Store::keys).Add("values", &Store::values);
    }

    // The value at an index belongs to the key at the same index, so both lists must grow
    // together.
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

/// The data directory of a player who is some way into the game.
struct Save {
    // The ciphers are kept beside the files because the session that supplied them is gone when
    // the save is used, and changed stores must be enciphered just as the sample was.
    Input files;
    Enc storageCipher;
    Enc preferencesCipher;
    /// Beside its enciphered entries, the mirror keeps its own bookkeeping, such as the save count, in the clear.
    std::set<std::string> plainMirrorKeys;
};

/// The stages are empty, or their physics would take most of the time.
Playtest::Setup SetupOn(const std::filesystem::path& data) {
    constexpr auto Groups = R"({"levelInfoList": [{"stageList": ["stages/empty", "stages/empty"]}]})";
    return {.data = data,
            .assets = {{"stages/empty.json", R"({"BaseStage": {"humanCount": 1}})"},
                       {"tables/Levels.json", R"({"levelInfoList": [{"stageTemplate": "stages/empty"}]})"},
                       {"tables/Groups1.json", Groups},
                       {"tables/Groups2.json", Groups}}};
}

/// What a player comes by only in time, stored at once.
void GiveProgress() {
    constexpr int LevelWithSkinViewer = 7;
    constexpr int Coins = 900;
    namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;
    Prefs::SaveEncryptedInt(Velmora::LevelManager::Key, LevelWithSkinViewer);
    Prefs::SaveEncryptedInt(ItemGroupController::Key, 1);
    Velmora::MoneyManager::Instance().Earn(Coins);
    SkinDataManager& skins = SkinDataManager::Instance();
    // The id is fetched before the skin is unlocked, since the query is for a locked one. The
    // group must still have such a skin.
    const int skin = skins.GetLockedSkin(SkinGroup::SpecialCharacter)->id;
    skins.Unlock(SkinGroup::SpecialCharacter, skin);
    skins.UpdateCurrentSkin(SkinGroup::SpecialCharacter, {SkinGroup::SpecialCharacter, skin, 1});
    skins.UpdateCharaModel(SkinGroup::SpecialCharacter);
}

// Files outside the storage folder are left out; they are not enciphered with this cipher.
Input StoresOf(const Save& save) {
    Input stores;
    for (const auto& [name, content] : save.files) {
        if (name.starts_with(StorageFolder)) {
            stores[name] = save.storageCipher.DecryptString(content);
        }
    }
    return stores;
}

/// The keys of the mirror that are no cipher text.
std::set<std::string> PlainMirrorKeysOf(const Save& save) {
    Store mirror;
    // The sample has to contain the mirror: at() throws if the file is not there.
    Engine::FromJson(StoresOf(save).at(std::string(MirrorFile)), MirrorFile, mirror);
    std::set<std::string> plain;
    for (const std::string& key : mirror.keys) {
        // Trying to decipher is the test itself: a key that the cipher refuses is taken as plain.
        try {
            save.preferencesCipher.DecryptString(key);
        } catch (const Zandrix::CipherError&) {
            plain.insert(key);
        }
    }
    return plain;
}

/// Whether an entry of that store is enciphered once more with the preferences' strings, as those of the mirror are.
bool IsEnciphered(const Save& save, std::string_view name, const std::string& key) {
    // Works for a key in either form. EntriesOf asks with the stored key and FilesWithEntries with
    // the readable one, but a plain key reads the same in both, and only plain keys are in the
    // set.
    return name == MirrorFile && !save.plainMirrorKeys.contains(key);
}

Save MakeSave() {
    Playtest::Session session(SetupOn({}));
    session.ReachTitle();
    GiveProgress();
    // The progress is stored first and the game restarted after it, so that the tour runs on a
    // game that has loaded it.
    session.Restart();
    TourGame(session);

    const auto& ciphers = Zandrix::Storages::CipherSettings::Instance();
    Save save{{}, ciphers.ObjectStorageCipher(), ciphers.PreferencesCipher()};
    const std::filesystem::path data = session.Device().DataDirectory();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        // Names are relative to the data directory, as in "ObjectStorage/PlayerPrefsKVS", so that
        // RunOn can put the files in the same places under another one.
        const std::string name = entry.path().lexically_relative(data);
        if (entry.is_regular_file() && !name.starts_with("journals/")) {
            save.files[name] = Files::Read(entry).value();
        }
    }
    // Has to come last, as it reads the files and both ciphers of the save.
    save.plainMirrorKeys = PlainMirrorKeysOf(save);
    return save;
}

void RunOn(Reach reach, const Input& files) {
    // A new directory for each input: no file that one run leaves behind can affect the next.
    const Host::TemporaryDirectory data;
    for (const auto& [name, content] : files) {
        Files::Write(data.Path() / name, content);
    }
    if (reach == Reach::Managers) {
        BareApp bare(data.Path());
        TourManagers(bare.host);
    } else {
        Playtest::Session session(SetupOn(data.Path()));
        TourGame(session);
    }
}

Input FilesWithStores(const Save& save, const Input& stores) {
    // Starts from the whole sample, so files that are not stores keep their sound content.
    Input files = save.files;
    for (const auto& [name, json] : stores) {
        files[name] = save.storageCipher.EncryptString(json);
    }
    return files;
}

Input EntriesOf(const Save& save) {
    Input entries;
    for (const auto& [name, json] : StoresOf(save)) {
        Store store;
        Engine::FromJson(json, name, store);
        for (std::size_t index = 0; index < store.keys.size(); ++index) {
            const std::string& key = store.keys[index];
            // Whether the entry is enciphered is settled once, from its stored key, and then holds
            // for key and value alike. An empty text is passed on as it is.
            const auto readable = [&, isEnciphered = IsEnciphered(save, name, key)](const std::string& text) {
                return isEnciphered && !text.empty() ? save.preferencesCipher.DecryptString(text) : text;
            };
            // The place of a key "a" in the mirror is "ObjectStorage/PlayerPrefsKVS#a". Each key
            // needs a value at its index.
            entries[name + KeyMark + readable(key)] = readable(store.values[index]);
        }
    }
    // These entries are given by hand, not read from the sample's preferences file.
    for (const auto& [key, value] : Input{{"ApplovinConsent", "1"},
                                          {"ApplovinSensitivity", "-1"},
                                          {"LangSettingByUser", "22"},
                                          {"LocalizationManager.SelectedLanguage", "ja"}}) {
        entries[fmt::format("{}{}{}", PreferencesFile, KeyMark, key)] = value;
    }
    return entries;
}

Input FilesWithEntries(const Save& save, const Input& entries) {
    std::map<std::string, Store> stores;
    Input preferences;
    for (const auto& [place, value] : entries) {
        // The first mark divides the place: "file#a#b" gives the name "file" and the key "a#b". A
        // key may thus contain the mark, but a file name may not.
        const std::string name = place.substr(0, place.find(KeyMark));
        const std::string key = place.substr(name.size() + 1);
        if (name == PreferencesFile) {
            preferences[key] = value;
            continue;
        }
        const auto stored = [&, isEnciphered = IsEnciphered(save, name, key)](const std::string& text) {
            return isEnciphered ? save.preferencesCipher.EncryptString(text) : text;
        };
        stores[name].keys.push_back(stored(key));
        stores[name].values.push_back(stored(value));
    }
    Input files = save.files;
    // Replaces the preferences file as a whole: only the entries passed in are in it.
    files[std::string(PreferencesFile)] = Engine::ToJson(preferences);
    for (const auto& [name, store] : stores) {
        // The storage cipher goes over the JSON of the whole store, so the enciphered entries of
        // the mirror end up under two layers.
        files[name] = save.storageCipher.EncryptString(Engine::ToJson(store));
    }
    return files;
}

} // namespace

Target StoredFiles(Reach reach) {
    // The session is played once, when the target is made, and not again for each input.
    return {MakeSave().files, std::bind_front(RunOn, reach)};
}

Target Stores(Reach reach) {
    const Save save = MakeSave();
    // The save is captured by value, as the reader is called long after this function has
    // returned.
    return {StoresOf(save), [=](const Input& stores) { RunOn(reach, FilesWithStores(save, stores)); }};
}

Target Records(Reach reach) {
    const Save save = MakeSave();
    return {EntriesOf(save), [=](const Input& entries) { RunOn(reach, FilesWithEntries(save, entries)); }};
}

Target RemoteValues(Reach reach) {
    const std::string values = R"({
        "ad_interval_sec": 15, "ad_delay_install_sec": 20, "clear_delay_msec": 0, "stage_pattern": 0,
        "grouping_stage_pattern": 1, "show_dialog_before_iv": true, "show_ad_middle_stage": 1,
        "uses_applovin_multi_ad_unit_loading": 0, "forced_min_app_version": "0.9.0",
        "reengagement": {"notifications": [{"body": "Come back", "delay": "1d", "time": "19:00", "repeat": "4dx2"}]}})";
    // The remote file is the only one in the directory, so the app starts without any saved
    // progress.
    return {{{std::string(RemoteFile), values}}, std::bind_front(RunOn, reach)};
}

} // namespace Fuzz

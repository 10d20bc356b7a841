/*
 * Exercises saved data from the SDK's calls down to the enciphered files, and above all what is
 * left of it when files are damaged, blocked or lost. Encrypted preferences live in two copies,
 * the engine's preferences.json and the store PlayerPrefsKVS, called the mirror; stage scores and
 * their metadata have one copy each. A typical test saves through the SDK, ends the run with Kill,
 * changes files, starts a new run with Boot and reads the values back. Warnings and errors pile up
 * until they are taken, so tests empty the lists before the step whose messages they check.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/math/Random.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/StageSystem/StageScoreManager.h"
#include "sdk/Storages/AutoOverwriteValueStore.h"
#include "sdk/Storages/CipherSettings.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Storages/TableData.h"
#include "sdk/User/UserDataManager.h"
#include "tests/support/SdkTest.h"

#include <chrono>
#include <cstdio>
#include <thread>

using namespace testing;
using namespace Zandrix::IOUtility::EncryptedPrefs;
using namespace Zandrix::Storages;
using Engine::Preferences;
using Zandrix::StageSystem::StageScoreManager;
using Zandrix::User::UserDataManager;
namespace Files = Engine::Files;

namespace {

class StorageTest : public SdkTest {
protected:
    // A store's file bears the store's bare name, with no extension.
    std::filesystem::path FileOf(std::string_view store) const {
        return host.DataDirectory() / "ObjectStorage" / store;
    }
    // Encrypted preferences stand in this store with key and value enciphered one by one, so a
    // test addresses them by `Enciphered(key)`. The save count, in contrast, has a plain key and
    // value.
    static KeyValueStore& Mirror() { return KeyValueStore::Get("PlayerPrefsKVS"); }
    /// Those that name the file, or its key in the object storage.
    std::vector<std::string> WarningsNaming(const std::filesystem::path& file) {
        // This empties the whole list, including the warnings dropped below, so a test that also
        // needs those must take them first.
        std::vector<std::string> warnings = TakeWarnings();
        std::erase_if(warnings, [&](const std::string& warning) {
            return warning.find(file.filename().string()) == std::string::npos;
        });
        return warnings;
    }

    /// Reading a directory fails as a failing disk would, even for the superuser; and a save may replace a link. The
    /// file itself waits beside it, as it was, for `MakeReadable`.
    static void MakeUnreadable(const std::filesystem::path& file) {
        std::filesystem::create_directory(file.string() + ".held");
        std::filesystem::rename(file, file.string() + ".kept");
        // The target is a bare name, which resolves against the directory of the link itself. A
        // save that renames its new file into place would replace the link, so a link that is
        // still there shows that nothing was saved over it.
        std::filesystem::create_directory_symlink(file.filename().string() + ".held", file);
    }
    static void MakeReadable(const std::filesystem::path& file) {
        // Removes the link, or the file that a save has put in its place, but not the directory
        // behind a link. That directory goes next, and the kept file returns last, once its name
        // is free.
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + ".held");
        std::filesystem::rename(file.string() + ".kept", file);
    }
    /// A directory stands where the temporary file of a save must go.
    static std::filesystem::path BlockerOf(const std::filesystem::path& file) {
        // For PlayerPrefsKVS this is `.PlayerPrefsKVS.new` in the same directory. Unlike
        // `MakeUnreadable`, a blocker leaves the file itself readable and makes just the saving
        // fail.
        return file.parent_path() / ("." + file.filename().string() + ".new");
    }

    static std::string Enciphered(std::string_view text) {
        // Tests find stored values by their enciphered keys, which works because equal text gives
        // equal cipher text under this cipher.
        return CipherSettings::Instance().PreferencesCipher().EncryptString(text);
    }

    static std::string OutputOf(const std::string& command) {
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string output;
        // An `int` keeps the byte 0xFF apart from EOF, which a `char` could not.
        for (int character = 0; (character = std::fgetc(pipe.get())) != EOF;) {
            output += static_cast<char>(character);
        }
        return output;
    }

    /// Deciphers what the shell command `source` prints, using nothing but the settings and the command line.
    static std::string DecipherOutside(const std::string& source, const std::string& cipher) {
        // `cipher` is the prefix of two settings: "preferences" selects "preferencesPass" and
        // "preferencesSalt".
        const Engine::Reader settings = Engine::Resources::ReadJson("Settings/CipherSettings");
        std::string hex = OutputOf(fmt::format(
            "openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt 'pass:{}' -kdfopt 'salt:{}' PBKDF2",
            settings[cipher + "Pass"].AsString(), settings[cipher + "Salt"].AsString()));
        // openssl prints the 48 derived bytes as pairs of digits parted by colons. Without the
        // colons they are 96 digits: the first 64 are the 32 bytes of the key, the next 32 the 16
        // bytes of the initialization vector.
        std::erase(hex, ':');
        return OutputOf(fmt::format("{} | openssl enc -d -aes-256-cbc -base64 -A -K {} -iv {}", source,
                                    hex.substr(0, 64), hex.substr(64, 32)));
    }
};

} // namespace

TEST_F(StorageTest, AnOutsideToolReadsTheStoredFiles) {
    // Stage 250 belongs to the file Til200. Its score of 7 and its 2 continues appear as last,
    // total and best values, and the success counts as a play even though no start was reported.
    // The texts are compared whole, so the order of the fields is part of the format.
    StageScoreManager::Default().Success(250, 7, 2);
    EXPECT_EQ(DecipherOutside("cat " + FileOf("Normal.Normal.Til200").string(), "objectStorage"),
              R"({"keys":["250"],"values":["{\"playCount\":1,\"clearCount\":1,\"lastScore\":7,\"lastContinueCount\":2,)"
              R"(\"totalScore\":7,\"totalContinueCount\":2,\"bestScore\":7,\"isStartStageCalled\":false}"]})");
    EXPECT_EQ(DecipherOutside("cat " + FileOf("Normal.MetaData").string(), "objectStorage"),
              R"({"keys":["LastPlayStageID","LastClearStageID","MaxClearStageID"],"values":["250","250","250"]})");

    // The lookups at index 0 below need the greeting to be the first key in the mirror, so
    // whatever was stored before goes first.
    DeleteAll();
    SaveEncryptedString("greeting", "héllo");
    const auto mirror = Engine::Reader::Parse(
        DecipherOutside("cat " + FileOf("PlayerPrefsKVS").string(), "objectStorage"), "the mirror");
    // The mirror is enciphered twice: the file as a whole with the object storage cipher, undone
    // above, and each key and value within it with the preferences cipher.
    EXPECT_EQ(DecipherOutside("echo " + mirror["keys"].Elements().at(0).AsString(), "preferences"), "greeting");
    EXPECT_EQ(DecipherOutside("echo " + mirror["values"].Elements().at(0).AsString(), "preferences"), "héllo");
}

TEST_F(StorageTest, ADamagedFileIsWarnedOfAndSetAsideAndLosesNothingThatIsStoredElsewhere) {
    const Zandrix::Enc cipher = CipherSettings::Instance().ObjectStorageCipher();
    // The noise is drawn once, so all four files get the same bytes.
    std::string noise(256, '\0');
    std::ranges::generate(noise, [] { return static_cast<char>(Engine::Random::Shared().Bits()); });
    const std::pair<std::string_view, std::function<std::string(const std::string&)>> damages[] = {
        {"empty", [](const auto&) { return ""; }},
        {"cut short", [](const auto& content) { return content.substr(0, content.size() / 2); }},
        {"random bytes", [&](const auto&) { return noise; }},
        {"wrong types", [&](const auto&) { return cipher.EncryptString(R"({"keys":[1],"values":{"a":true}})"); }},
        {"no record", [&](const auto&) { return cipher.EncryptString("[]"); }},
        {"unequal lists", [&](const auto&) { return cipher.EncryptString(R"({"keys":["a","b"],"values":["1"]})"); }},
    };
    const auto meta = FileOf("Normal.MetaData");
    const auto scores = FileOf("Normal.Normal.Til0");

    // Four files times six damages make 24 rounds, each from an empty data directory.
    for (const auto& file : {host.DataDirectory() / "preferences.json", FileOf("PlayerPrefsKVS"), meta, scores}) {
        for (const auto& [damageName, damage] : damages) {
            SCOPED_TRACE(fmt::format("{}: {}", file.filename().string(), damageName));
            Kill();
            std::filesystem::remove_all(host.DataDirectory());
            Boot();
            UserDataManager::Instance().EarnVirtualCoin(UserDataManager::Instance().GetVirtualCoin("gold"), 40);
            SaveEncryptedInt("CurrentLevel", 12);
            StageScoreManager::Default().Success(3);
            Kill();
            // `value()` throws if the run has left no such file, so a round cannot pass by
            // damaging something that was never written.
            const std::string damaged = damage(Files::Read(file).value());
            Files::Write(file, damaged);
            TakeWarnings();

            // The first run writes its files anew without having asked for every value.
            Boot();
            StartSdk();
            StageScoreManager::Default().StartStage(4);
            Step(3);
            // One warning is due in all, however often the start, the new stage and the three
            // frames touch the damaged file.
            EXPECT_THAT(WarningsNaming(file), ElementsAre(HasSubstr(file.string() + ".damaged")));
            EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
            Restart();
            // Level and coins are in both copies of the preferences, so they outlast damage to
            // either. Scores and metadata have no second copy: damage to the metadata resets the
            // highest cleared stage to 0, and damage to the scores loses the record of stage 3.
            // Stage 4, started after the damage, must be there in every case, which shows that
            // saving goes on.
            EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), 12);
            EXPECT_EQ(UserDataManager::Instance().GetVirtualCoin("gold").Current(), 40);
            EXPECT_EQ(StageScoreManager::Default().MaxClearStageID(), file == meta ? 0 : 3);
            EXPECT_EQ(StageScoreManager::Default().HasScoreSet(3), file != scores);
            EXPECT_TRUE(StageScoreManager::Default().HasScoreSet(4));
        }
    }
}

TEST_F(StorageTest, EveryDamagedCopyIsKeptUnderTheFirstFreeName) {
    const auto file = FileOf("Normal.MetaData");
    // A directory takes the third name, so the copies go to `.damaged`, `.damaged.2` and then
    // `.damaged.4`. The call also creates the parent directory.
    std::filesystem::create_directories(file.string() + ".damaged.3");
    for (const std::string_view aside : {".damaged", ".damaged.2", ".damaged.4"}) {
        StageScoreManager::Default().Success(3);
        Kill();
        const std::string damaged = fmt::format("not Base64, set aside as {}", aside);
        Files::Write(file, damaged);
        TakeWarnings();

        Boot();
        EXPECT_EQ(StageScoreManager::Default().MaxClearStageID(), 0);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(fmt::format("(set aside as {}{})", file.string(), aside))));
    }
    // Each text carries the name it was set aside under, so a later copy that had replaced an
    // earlier one would show here.
    for (const std::string_view aside : {".damaged", ".damaged.2", ".damaged.4"}) {
        EXPECT_EQ(Files::Read(file.string() + std::string(aside)), fmt::format("not Base64, set aside as {}", aside));
    }
}

TEST_F(StorageTest, AStoreFileThatCannotBeReadIsNeitherUsedNorSavedOverInThatRun) {
    for (const auto& file : {FileOf("PlayerPrefsKVS"), FileOf("Normal.MetaData"), FileOf("Normal.Normal.Til0")}) {
        SCOPED_TRACE(file.filename().string());
        Kill();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        SaveEncryptedInt("CurrentLevel", 12);
        StageScoreManager::Default().Success(3);
        Kill();
        MakeUnreadable(file);
        TakeWarnings();

        Boot();
        StartSdk();
        // An unreadable store acts as an empty one: without the metadata the highest cleared stage
        // is 0, and without the scores stage 3 has no record. Whatever lies in the other files
        // still reads.
        EXPECT_EQ(StageScoreManager::Default().MaxClearStageID(), file == FileOf("Normal.MetaData") ? 0 : 3);
        EXPECT_EQ(StageScoreManager::Default().HasScoreSet(3), file != FileOf("Normal.Normal.Til0"));
        StageScoreManager::Default().StartStage(4);
        StageScoreManager::Default().Success(4);
        SaveEncryptedInt("CurrentLevel", 13);
        Step(3);
        // What is set in this run can be read back in it, although the unreadable file is left
        // alone.
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), 13);
        EXPECT_TRUE(StageScoreManager::Default().HasScoreSet(4));
        EXPECT_THAT(WarningsNaming(file),
                    ElementsAre(AllOf(HasSubstr("Cannot read " + file.string()), HasSubstr("not used or saved over"))));
        // Holding back the save is deliberate and was told in the warning, so it must not count as
        // an error too.
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_TRUE(std::filesystem::is_symlink(file));
    }
}

TEST_F(StorageTest, ADamagedFileThatCannotBeSetAsideIsNeitherUsedNorSavedOver) {
    // The longest name that a save can still write leaves no room for that of a copy.
    const std::string name(250, 'n');
    // The temporary name adds a dot in front and `.new` behind, 250 + 5 = 255 characters, the
    // usual limit for a file name. With `.damaged` it would be 258, so no copy can be made.
    Files::Write(FileOf(name), "not Base64!");

    KeyValueStore& store = KeyValueStore::Get(name);
    EXPECT_THAT(store.Keys(), IsEmpty());
    EXPECT_THAT(WarningsNaming(FileOf(name)),
                ElementsAre(AllOf(HasSubstr("Fail to parse json for key:" + name),
                                  HasSubstr(FileOf(name).string() + " cannot be set aside"),
                                  HasSubstr("not used or saved over"))));
    // The store still takes values and a call to save, but must leave the file as it is, since
    // these bytes exist nowhere else.
    store.Set("level", 13);
    store.Save();
    EXPECT_EQ(Files::Read(FileOf(name)), "not Base64!");
}

// Each sequence starts with level 3, 5 lives and 40 earned coins in both copies, then plays its
// runs, in which one copy may miss the saves. The start after that must find the newest values,
// and one more save must bring both copies level again.
TEST_F(StorageTest, EachValueComesFromTheCopySavedLastWhateverFailedInBetween) {
    // Unreadable and Unwritable last for one run and are undone after it, which brings back a copy
    // older than its twin. Deleted is not undone: the copy stays gone unless a run saves it anew.
    enum class Trouble { None, Unreadable, Unwritable, Deleted };
    enum class Copy { Neither, Preferences, Mirror };
    // One start of the SDK, with the trouble that each copy has during it.
    struct Run {
        Trouble preferences;
        Trouble mirror;
        int saves; ///< Of the level counter, counting up to `level`.
        int level;
        /// The copy whose level counter is damaged after the run. The other holds the one before, if the run could
        /// not write it.
        Copy damaged = Copy::Neither;
        /// Whether the damaged value still deciphers, to bytes that are no text.
        bool stillDeciphers = false;
    };
    using enum Trouble;
    using enum Copy;
    // The numbers of saves differ on purpose, so that counting them does not settle which copy is
    // newer. With fewer saves in the second run, for instance, the mirror takes three level saves
    // up to 6, then preferences.json takes a single one to 9, and 9 must win.
    const std::pair<std::string_view, std::vector<Run>> sequences[] = {
        {"the mirror unreadable, then back", {{None, Unreadable, 1, 6}}},
        {"the mirror unwritable", {{None, Unwritable, 1, 6}}},
        {"the mirror unreadable, then preferences.json unwritable",
         {{None, Unreadable, 1, 6}, {Unwritable, None, 1, 9}}},
        {"the mirror unreadable, then preferences.json unreadable",
         {{None, Unreadable, 1, 6}, {Unreadable, None, 2, 9}}},
        {"preferences.json unreadable, then the mirror unreadable, with fewer saves",
         {{Unreadable, None, 3, 6}, {None, Unreadable, 1, 9}}},
        {"the mirror unwritable, then preferences.json unwritable",
         {{None, Unwritable, 1, 6}, {Unwritable, None, 1, 9}}},
        // The second run leaves the level counter as the first saved it.
        {"preferences.json unwritable, then the mirror unwritable",
         {{Unwritable, None, 1, 6}, {None, Unwritable, 0, 6}}},
        {"preferences.json unwritable, then the mirror unreadable",
         {{Unwritable, None, 2, 6}, {None, Unreadable, 1, 9}}},
        // The mirror, saved with fewer saves than preferences.json, is told to be the newer by its mark alone.
        {"the mirror unwritable, then preferences.json unreadable",
         {{None, Unwritable, 2, 6}, {Unreadable, None, 1, 9}}},
        // The mirror alone still holds what was saved before the loss.
        {"preferences.json deleted, then the mirror unwritable", {{Deleted, None, 0, 3}, {None, Unwritable, 1, 6}}},
        // A damaged value in the copy saved last gives way to the older one that deciphers.
        {"preferences.json unwritable, then the new value damaged in the mirror", {{Unwritable, None, 1, 6, Mirror}}},
        {"the mirror unwritable, then the new value damaged in preferences.json",
         {{None, Unwritable, 1, 6, Preferences}}},
        {"preferences.json unwritable, then the new value in the mirror damaged to no text",
         {{Unwritable, None, 1, 6, Mirror, true}}},
        {"the mirror unwritable, then the new value in preferences.json damaged to no text",
         {{None, Unwritable, 1, 6, Preferences, true}}},
    };
    const auto preferences = host.DataDirectory() / "preferences.json";
    const auto mirror = FileOf("PlayerPrefsKVS");
    const auto coins = [] { return UserDataManager::Instance().GetVirtualCoin("gold").Current(); };

    for (const auto& [sequenceName, runs] : sequences) {
        SCOPED_TRACE(sequenceName);
        Kill();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        SaveEncryptedInt("Lives", 5);
        SaveEncryptedInt("CurrentLevel", 3);
        UserDataManager::Instance().EarnVirtualCoin(UserDataManager::Instance().GetVirtualCoin("gold"), 40);
        std::int64_t savedCoins = coins();
        int level = 3;
        Kill();

        for (const Run& run : runs) {
            // The trouble is set up while no run is alive, so the next one meets it from its
            // start.
            for (const auto& [file, trouble] : {std::pair(preferences, run.preferences), {mirror, run.mirror}}) {
                if (trouble == Unreadable) {
                    MakeUnreadable(file);
                } else if (trouble == Unwritable) {
                    std::filesystem::create_directory(BlockerOf(file));
                } else if (trouble == Deleted) {
                    std::filesystem::remove(file);
                }
            }
            // File times tell two runs apart only when a tick of the file system's clock lies between them.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Boot();
            // Counts up to the run's level: 3 saves with level 6 write 4, 5 and 6, while 0 saves
            // write nothing and leave the level as it was.
            for (int save = run.saves - 1; save >= 0; --save) {
                SaveEncryptedInt("CurrentLevel", run.level - save);
            }
            UserDataManager::Instance().EarnVirtualCoin(UserDataManager::Instance().GetVirtualCoin("gold"), 10);
            // No run damages the coins, so their newest count is due at the end even where the
            // level has to fall back to an older copy.
            savedCoins = coins();
            Kill();
            for (const auto& [file, trouble] : {std::pair(preferences, run.preferences), {mirror, run.mirror}}) {
                if (trouble == Unreadable) {
                    MakeReadable(file);
                } else if (trouble == Unwritable) {
                    std::filesystem::remove(BlockerOf(file));
                }
            }
            if (run.damaged == Neither) {
                // Only a level left whole becomes the expected one. In the sequences with damage
                // the sole run saves 6 and has it damaged, so the 3 from the beginning is
                // expected.
                level = run.level;
            } else {
                Boot();
                // Both kinds must be noticed: a value that fails to decipher, and one that
                // deciphers cleanly to a byte that is no text by itself.
                const std::string damage = run.stillDeciphers ? Enciphered("\xB6") : "AAAAAAAAAAAAAAAAAAAAAA==";
                if (run.damaged == Mirror) {
                    // Writes to the one copy directly, past the encrypted preferences, so the twin
                    // keeps its older value and this copy remains the one saved last.
                    StorageTest::Mirror().Set(Enciphered("CurrentLevel"), damage);
                    StorageTest::Mirror().Save();
                } else {
                    Preferences::Instance().SetString(Enciphered("CurrentLevel"), damage);
                    Preferences::Instance().Save();
                }
                Kill();
            }
        }
        // The troubles above have left messages of their own; from here on only those of the last
        // start count.
        TakeWarnings();
        TakeErrors();

        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Boot();
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), level);
        if (const Copy damaged = runs.back().damaged; damaged != Neither) {
            // The warning names the damaged copy first and then the one whose value is used.
            EXPECT_THAT(TakeWarnings(),
                        ElementsAre(HasSubstr(fmt::format("\"CurrentLevel\" in {}; the one in {} serves",
                                                          (damaged == Mirror ? mirror : preferences).string(),
                                                          (damaged == Mirror ? preferences : mirror).string()))));
        }
        EXPECT_EQ(coins(), savedCoins);
        EXPECT_EQ(LoadEncryptedInt("Lives"), 5);
        // Once both copies are saved again, each holds the newest values.
        SaveEncryptedBool("Sound", true);
        Kill();
        for (const auto& file : {preferences, mirror}) {
            SCOPED_TRACE(file.filename().string());
            const auto other = file == mirror ? preferences : mirror;
            // With its twin moved away, a copy has to answer alone. This shows that saving `Sound`
            // has brought over the level and the coins as well, not just the value being saved.
            std::filesystem::rename(other, other.string() + ".kept");
            Boot();
            EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), level);
            EXPECT_EQ(coins(), savedCoins);
            EXPECT_TRUE(LoadEncryptedBool("Sound"));
            Kill();
            // The rename also replaces a file that the run may have written at the vacant place.
            std::filesystem::rename(other.string() + ".kept", other);
        }
        Boot();
    }
}

TEST_F(StorageTest, ADamagedValueIsWarnedOfOnceAndGivesWayOrElseReadsAsMissing) {
    const auto preferences = host.DataDirectory() / "preferences.json";
    const auto mirror = FileOf("PlayerPrefsKVS");
    // Deciphers without fault, but to a byte that is not valid UTF-8, so it must be rejected as
    // text.
    const std::string noText = Enciphered("\xB6");
    struct Damage {
        std::string_view name;
        std::optional<std::string> inPreferences; ///< Nothing leaves the value as it was saved.
        std::optional<std::string> inMirror;
        std::string warning;
    };
    // Damage in one copy is covered by the other; damage in both, whether alike or different,
    // leaves no good value, and the warning then names both files.
    const Damage damages[] = {
        {"in the mirror", std::nullopt, noText,
         fmt::format("\"CurrentLevel\" in {}; the one in {} serves", mirror.string(), preferences.string())},
        {"in both", noText, "AAAAAAAAAAAAAAAAAAAAAA==",
         fmt::format("\"CurrentLevel\", which is damaged in {} and in {}", preferences.string(), mirror.string())},
        // As a save copied the damaged value over the good one where it took the damaged one for the newer.
        {"alike in both", noText, noText,
         fmt::format("\"CurrentLevel\", which is damaged in {} and in {}", preferences.string(), mirror.string())},
    };
    for (const auto& [damageName, inPreferences, inMirror, warning] : damages) {
        SCOPED_TRACE(damageName);
        Kill();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        // An undamaged neighbour, which must read as 5 whatever happens to the level.
        SaveEncryptedInt("Lives", 5);
        SaveEncryptedInt("CurrentLevel", 12);
        Kill();
        Boot();
        if (inPreferences) {
            // Set directly in the engine's preferences, as the encrypted calls would write both
            // copies.
            Preferences::Instance().SetString(Enciphered("CurrentLevel"), *inPreferences);
            Preferences::Instance().Save();
        }
        if (inMirror) {
            Mirror().Set(Enciphered("CurrentLevel"), *inMirror);
            Mirror().Save();
        }
        Kill();
        TakeWarnings();

        for (const bool isFirstStart : {true, false}) {
            SCOPED_TRACE(isFirstStart ? "the first start" : "the next");
            Boot();
            for (int read = 0; read < 2; ++read) {
                // The value is 12 as long as one copy is good. The default of -1 comes back when
                // both are damaged. Reading twice checks that the second read adds no further
                // warning.
                EXPECT_EQ(LoadEncryptedInt("CurrentLevel", -1), inPreferences && inMirror ? -1 : 12);
            }
            EXPECT_EQ(LoadEncryptedInt("Lives"), 5);
            const auto warned = TakeWarnings();
            if (isFirstStart) {
                EXPECT_THAT(warned, ElementsAre(HasSubstr(warning)));
            } else {
                // The next start has nothing left to warn of, yet reads the same result, so the
                // first start must have settled the damage in what is stored and not just for
                // itself.
                EXPECT_THAT(warned, IsEmpty());
            }
            Kill();
        }
    }
}

TEST_F(StorageTest, ACountEditedToTheEndOfItsRangeStillTellsTheCopySavedLast) {
    const auto mirror = FileOf("PlayerPrefsKVS");
    // Each save counts one on, up to the largest count of 64 bits, where counting stops.
    const std::pair<std::string_view, std::string_view> counts[] = {
        {"2147483647", "2147483648"},
        {"6000000000", "6000000001"},
        {"9223372036854775807", "9223372036854775807"},
    };
    // The first pair steps past the range of 32 bits, the second begins beyond it. In the last
    // pair the count cannot grow, so both copies show the same one, and the level of 6 must still
    // be preferred over 3. The pauses keep the file times of the runs apart.
    for (const auto& [count, next] : counts) {
        SCOPED_TRACE(count);
        Kill();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        SaveEncryptedInt("CurrentLevel", 3);
        // Both copies get the same count, so neither is ahead before the save under test.
        Preferences::Instance().SetString("EncryptedPrefs.SaveCount", count);
        Preferences::Instance().Save();
        Mirror().Set("EncryptedPrefs.SaveCount", count);
        Mirror().Save();
        Kill();

        // The next save reaches preferences.json alone.
        std::filesystem::create_directory(BlockerOf(mirror));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Boot();
        SaveEncryptedInt("CurrentLevel", 6);
        EXPECT_EQ(Preferences::Instance().GetString("EncryptedPrefs.SaveCount"), next);
        Kill();
        std::filesystem::remove(BlockerOf(mirror));
        // The blocked mirror has reported failed saves, which are expected here.
        TakeErrors();

        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Boot();
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), 6);
        // With the blocker gone, a further save must still work and be found, even from a count
        // that stands at its end.
        SaveEncryptedInt("CurrentLevel", 7);
        Kill();
        Boot();
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), 7);
    }
}

TEST_F(StorageTest, AnOlderSaveWithoutCountsReadsAsBefore) {
    // Earlier builds marked the engine's preferences while they held saves that the mirror lacked.
    for (const bool isMirrorBehind : {false, true}) {
        SCOPED_TRACE(isMirrorBehind);
        Kill();
        std::filesystem::remove_all(host.DataDirectory());
        Boot();
        // Builds the older state by hand: the copies disagree on the level, 3 in the mirror
        // against 6 in the preferences, and lives are in the mirror alone.
        Mirror().Set(Enciphered("CurrentLevel"), Enciphered("3"));
        Mirror().Set(Enciphered("Lives"), Enciphered("5"));
        Mirror().Save();
        Preferences::Instance().SetString(Enciphered("CurrentLevel"), Enciphered("6"));
        if (isMirrorBehind) {
            Preferences::Instance().SetString("EncryptedPrefs.MirrorIsBehind", "1");
        }
        Preferences::Instance().Save();
        Kill();

        Boot();
        // Without the mark the mirror is believed and gives 3; with it the preferences are, and
        // give 6. Lives come from the mirror either way, since a key missing from the preferred
        // copy is still looked up in the other.
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), isMirrorBehind ? 6 : 3);
        EXPECT_EQ(LoadEncryptedInt("Lives"), 5);
        SaveEncryptedBool("Sound", true);
        // The first save drops the old mark, so the start after it must reach the same level
        // without its help.
        EXPECT_FALSE(Preferences::Instance().Has("EncryptedPrefs.MirrorIsBehind"));
        Kill();

        Boot();
        EXPECT_EQ(LoadEncryptedInt("CurrentLevel"), isMirrorBehind ? 6 : 3);
    }
}

TEST_F(StorageTest, ADamagedValueGivesWayToItsOtherCopyOrElseReadsAsMissing) {
    for (const std::string& damaged :
         std::vector<std::string>{"not Base64!", "AAAA", "====", "AAAAAAAAAAAAAAAAAAAAAA==", Enciphered("\xB6")}) {
        SCOPED_TRACE(damaged);
        SetEncryptedInt("level", 12);
        Mirror().Set(Enciphered("level"), damaged);
        EXPECT_EQ(LoadEncryptedInt("level", -1), 12);

        // The read above may have put the good value back into the mirror, so it is damaged anew
        // before the other copy is damaged too.
        Mirror().Set(Enciphered("level"), damaged);
        Preferences::Instance().SetString(Enciphered("level"), damaged);
        EXPECT_EQ(LoadEncryptedInt("level", -1), -1);
        // Three warnings in each round, all naming the key in plain text rather than enciphered.
        EXPECT_THAT(TakeWarnings(), AllOf(SizeIs(3), Each(HasSubstr("\"level\""))));
    }

    // Here the value deciphers and parses, but a field has the wrong type. It reads as 0, and the
    // warning names both the record and the field.
    SetEncryptedString("UserData", R"({"TotalGames":"many"})");
    EXPECT_EQ(UserDataManager::Instance().GetTotalGames(), 0);
    EXPECT_THAT(TakeWarnings(), Contains(AllOf(HasSubstr("UserData"), HasSubstr("TotalGames"))));
}

TEST_F(StorageTest, TheCipherGivesBackTextAndRefusesBytesThatAreNone) {
    const Zandrix::Enc cipher = CipherSettings::Instance().PreferencesCipher();
    // All are valid UTF-8, with characters of one to four bytes; the empty text must survive the
    // round trip as well.
    for (const std::string_view text :
         {"", "h\xC3\xA9llo", "\x7F\xE2\x82\xAC\xED\x9F\xBF", "\xF0\x9D\x84\x9E\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(cipher.DecryptString(cipher.EncryptString(text)), text);
    }
    const std::pair<std::string_view, std::string_view> nonText[] = {
        {"a byte that only continues a character", "a\xB6"},
        {"a character cut short", "\xE2\x82"},
        {"a character broken off", "\xE2\x82\x41"},
        {"a character written longer than it need be", "\xC0\xAF"},
        {"three bytes where two do", "\xE0\x9F\xBF"},
        {"four bytes where three do", "\xF0\x8F\xBF\xBF"},
        {"a surrogate", "\xED\xA0\x80"},
        {"past the last code point", "\xF4\x90\x80\x80"},
        {"a byte that begins no character", "\xF8\x88\x80\x80\x80"},
    };
    for (const auto& [name, bytes] : nonText) {
        SCOPED_TRACE(name);
        // Enciphering accepts these bytes, as `Enciphered("\xB6")` relies on elsewhere, so it is
        // the deciphering that refuses them.
        EXPECT_THROW(cipher.DecryptString(cipher.EncryptString(bytes)), Zandrix::CipherError);
    }
}

TEST_F(StorageTest, SavedValuesOutliveACrashAndAFailedSaveKeepsTheOldFile) {
    // The Set calls do not save by themselves; the SaveEncryptedBool below writes their values
    // along with its own, which is why they outlive Kill.
    SetEncryptedFloat("float", 0.1f);
    SetEncryptedDouble("double", 1e-300);
    SetEncryptedString("empty", "");
    SetEncryptedString("", "ignored");
    SaveEncryptedBool("flag", true);

    // A directory stands where the temporary file must go.
    std::filesystem::create_directory(FileOf(".PlayerPrefsKVS.new"));
    // This change must be lost: the save of the mirror fails, and the old file, where the flag is
    // true, stays whole.
    SetEncryptedBool("flag", false);
    Mirror().Save();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("PlayerPrefsKVS")));
    Kill();

    Boot();
    // Compared for exact equality, so the stored text must carry enough digits to give back the
    // same number.
    EXPECT_EQ(LoadEncryptedFloat("float"), 0.1f);
    EXPECT_EQ(LoadEncryptedDouble("double"), 1e-300);
    EXPECT_TRUE(LoadEncryptedBool("flag"));
    // An empty string reads as missing and yields the default, as does a fractional number asked
    // for as an int. A value under an empty key is not kept at all.
    EXPECT_EQ(LoadEncryptedString("empty", "fallback"), "fallback");
    EXPECT_EQ(LoadEncryptedInt("float", 5), 5);
    EXPECT_FALSE(HasEncryptedKey(""));
}

TEST_F(StorageTest, TheSdkStartsEvenWhenNothingCanBeSaved) {
    // A plain file takes the place of the directory, so no store can create its file below it.
    Files::Write(host.DataDirectory() / "ObjectStorage", "a file where the directory belongs");
    StartSdk();
    RunFor(1);
    EXPECT_TRUE(Zandrix::Analytics::FirebaseAnalytics::Instance().IsActivated());
    // `Each` also holds for an empty list, so the list must be shown to have entries.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Cannot write"))));
}

TEST_F(StorageTest, ValuesOfEarlierBuildsMoveIntoTheMirror) {
    // One value is stored in the clear and one enciphered, both in the engine's preferences and
    // neither in the mirror.
    Preferences::Instance().SetString("plain", "1");
    Preferences::Instance().SetString(Enciphered("unmirrored"), Enciphered("2"));
    EXPECT_EQ(LoadEncryptedInt("plain"), 1);
    EXPECT_EQ(LoadEncryptedInt("unmirrored"), 2);

    // With the engine's preferences emptied, the mirror is the one source left. The values can be
    // read after the restart only because the reads above copied them there.
    Preferences::Instance().DeleteAll();
    Save();
    Restart();
    EXPECT_EQ(LoadEncryptedInt("plain"), 1);
    EXPECT_EQ(LoadEncryptedInt("unmirrored"), 2);
}

TEST_F(StorageTest, WipingThePreferencesSparesTheRecordOfAManagerThatHasNotLoadedItYet) {
    UserDataManager::Instance().IncrementGamePlayCount(true, 3);
    SaveEncryptedInt("CurrentLevel", 12);
    // After this restart the manager is not used before the wipe, so its record has to be spared
    // in storage and cannot be written back from an object that holds it.
    Restart();
    DeleteExceptSettings();
    Restart();
    EXPECT_FALSE(HasEncryptedKey("CurrentLevel"));
    EXPECT_EQ(UserDataManager::Instance().GetTotalGames(), 3);
}

TEST_F(StorageTest, WithoutTheCipherStringsNothingIsReadOrWrittenOver) {
    SaveEncryptedInt("level", 12);
    const auto before = Files::Read(FileOf("PlayerPrefsKVS"));
    HideAsset("Settings/CipherSettings");
    Restart();
    // Without the cipher a run could neither read the old values nor write new ones in a form that
    // later runs can read, so the call throws and the file must keep its bytes.
    EXPECT_THAT([] { SaveEncryptedInt("level", 0); }, ThrowsMessage<Engine::DataError>(HasSubstr("CipherSettings")));
    EXPECT_EQ(Files::Read(FileOf("PlayerPrefsKVS")), before);
}

TEST_F(StorageTest, AStoreWritesOnceForAGroupOfChangesAndDeletesItsFileWhenCleared) {
    KeyValueStore& store = KeyValueStore::Get("Notes");
    store.SetAutoSave(true);
    // The scope holds back automatic saving until it ends, so no file exists after two changes.
    // The change after it needs no call to Save either.
    store.SetMultiKeysScope([&] {
        store.Set("z", true);
        store.Set("a", "text");
        EXPECT_FALSE(std::filesystem::exists(FileOf("Notes")));
    });
    store.Set("m", 1.5f);
    Restart();

    KeyValueStore& loaded = KeyValueStore::Get("Notes");
    // Values come in the order in which their keys were first set, z, a, m, and not sorted by key.
    // They are kept as text, a bool as "True".
    EXPECT_THAT(loaded.LoadAll<std::string>(), ElementsAre("True", "text", "1.5"));
    // "text" is no number: the result is 0, with an error that names the store.
    EXPECT_EQ(loaded.Get<int>("a"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Notes")));
    loaded.RemoveAll();
    // Saving a store without keys removes its file instead of writing an empty one.
    loaded.Save();
    EXPECT_FALSE(std::filesystem::exists(FileOf("Notes")));
}

TEST_F(StorageTest, AnOverwritingStoreAsksTheCheckerOfTheKeyOrElseOfTheType) {
    AutoOverwriteValueStore& store = AutoOverwriteValueStore::Default();
    // "time" gets a checker of its own that lets smaller numbers through, while "score" falls back
    // to the one for int. Of 5, 9, 2, 6, score takes 5 and 9 and refuses the rest; time takes 5
    // and 2. That leaves 9 and 2.
    store.RegisterChecker("time", OverwriteCheckers::IntLess);
    for (const int value : {5, 9, 2, 6}) {
        store.Set("score", value);
        store.Set("time", value);
    }
    // A checker for int cannot compare a float, so the call throws instead of overwriting, and the
    // 2 stays.
    EXPECT_THROW(store.Set("time", 1.f), std::invalid_argument);
    Restart();
    EXPECT_THAT(KeyValueStore::Get("DefaultKVS").LoadAll<int>(), ElementsAre(9, 2));
}

TEST(TableDataTest, KeepsEmptyLinesAndCellsWithEitherLineEnd) {
    // Gives three rows: a and b, one empty cell for the empty line, and c, an empty cell and d.
    // The last line end opens no fourth row. The column count is 2, as in the first row, although
    // the third has three cells.
    const auto table = Zandrix::TableData::CreateFromTsv("a\tb\r\n\nc\t\td\n");
    EXPECT_EQ(table.ToString(), "a,b\n\nc,,d\n");
    EXPECT_EQ(table.ColumnCount(), 2);
    EXPECT_THAT(table[1], ElementsAre(""));
}

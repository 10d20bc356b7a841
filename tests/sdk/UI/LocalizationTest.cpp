/*
 * Covers how a text is looked up by key and language, first with a small table written by the test
 * and then with the shipped one. The device's language applies until the user chooses one, and the
 * choice survives a new process.
 */
#include "sdk/Storages/AssetLoader.h"
#include "sdk/UI/LocalizationManager.h"
#include "tests/support/SdkTest.h"

using namespace testing;
using Zandrix::UI::LocalizationManager;

using LocalizationTest = SdkTest;

TEST_F(LocalizationTest, TheChosenLanguageWinsOverTheDevicesAndEnglishFillsTheGaps) {
    // The rows are uneven on purpose: "hi" has one cell more than the header, one row is blank,
    // and "bye" stops after English.
    WriteAsset("texts/Pellucor_Localization.txt", "key\ten\tja\tzh-Hans\tzh-Hant\n"
                                                  "hi\tHi you\tや あ\t简\t繁\tstray\n"
                                                  "\n"
                                                  "bye\tBye now\n");
    host.info.language = "zh";
    host.info.region = "HK";
    EXPECT_EQ(LocalizationManager::Instance().Get("hi"), "繁");
    // The region alone switches Chinese from traditional to simplified, with no restart, so the
    // device's locale is not fixed at the first lookup.
    host.info.region = "CN";
    EXPECT_EQ(LocalizationManager::Instance().Get("hi"), "简");

    LocalizationManager::SetSelectedLanguage("ja");
    Kill();
    Boot();
    auto& texts = LocalizationManager::Instance();
    // The Japanese text comes back with its plain space turned into a no-break space.
    EXPECT_EQ(texts.Get("hi"), "や\u00a0あ");
    EXPECT_EQ(texts.Get("bye"), "Bye now");
    // All eight languages are listed although the table has four, with German filled from English.
    EXPECT_THAT(texts.GetValues("hi"), AllOf(SizeIs(8), Contains(Pair("de", "Hi you"))));
    EXPECT_EQ(texts.CachedLanguage(), "ja");

    EXPECT_EQ(texts.Get("lost"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[lost]")));
}

TEST_F(LocalizationTest, EveryShippedTextIsInEightLanguagesAndEachDescriptionHoldsItsLinks) {
    const auto table = Zandrix::IOUtility::AssetLoader::LoadTsv("texts/Pellucor_Localization").value();
    auto& texts = LocalizationManager::Instance();
    for (int row = 0; row < table.RowCount(); ++row) {
        // One key cell plus eight languages.
        EXPECT_THAT(table[row], AllOf(SizeIs(1 + 8), Each(Not(IsEmpty()))));
    }
    for (const std::string dialog : {"cmp", "base", "preatt"}) {
        for (const auto& [language, text] : texts.GetValues("zandrix.consent." + dialog + ".desc")) {
            EXPECT_THAT(text, HasSubstr(texts.Get("zandrix.consent.terms", language)));
            EXPECT_THAT(text, HasSubstr(texts.Get("zandrix.consent.pp", language)));
        }
    }
}

/*
 * Checks the colour schemes, fonts and translated words that the game ships, reading them through
 * EnvironmentManager and LangLocalizer. The scheme tests look at the real assets, so a new scheme
 * with a missing material or too pale a wall fails here. The language tests change what the host
 * reports about the device and restart, because the language is settled anew in each run.
 */
#include "framework/Color/EnvironmentManager.h"
#include "framework/ui/Texts/TextParts.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using LangLocalizer::Language;

using EnvironmentTest = FrameworkTest;

/// As the web's accessibility guidelines measure it: from 1, none, to 21.
float ContrastWithWhite(Engine::Color color) {
    // Undoes the sRGB curve, as luminance is a weighted sum of linear light. A grey of 0.5 becomes
    // about 0.214, which gives 1.05 / 0.264, or roughly 4. Alpha plays no part.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 1.05f / (0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f);
}

TEST_F(EnvironmentTest, EveryShippedSchemeIsCompleteAndWhiteTextReadsOnIt) {
    const Environment& environment = *EnvironmentManager::Instance().MyEnvironment();
    std::vector<ColorInfo> schemes = environment.MyColorSchema().NormalColorList();
    schemes.push_back(environment.ColorSchemaOfBonus().GetInfo(0));
    // Seven normal schemes and the one for the bonus.
    ASSERT_EQ(schemes.size(), 8U);
    for (const ColorInfo& scheme : schemes) {
        for (int id = 0; id < 10; ++id) {
            ASSERT_TRUE(scheme.GetMaterial(id)) << id;
        }
        EXPECT_GE(ContrastWithWhite(scheme.WallBackMat()->color), 3) << Engine::EnumName(scheme.MyColorType());
        // Below the back wall lies the front of the stage, in the side walls' colour. No text lies on the boards.
        EXPECT_GE(ContrastWithWhite(scheme.WallSideMat()->color), 3) << Engine::EnumName(scheme.MyColorType());
    }
}

TEST_F(EnvironmentTest, LevelsCycleThroughTheSchemesAndAnUnknownMaterialIsTheGround) {
    // Nine lies beyond the end of the seven normal schemes, so this one is reached by wrapping
    // round.
    const ColorInfo& scheme = EnvironmentManager::Instance().GetColorInfo(9);
    EXPECT_EQ(scheme.MyColorType(), ColorType::Purple);
    EXPECT_EQ(scheme.GetMaterial(MatType::AdditionalWall), scheme.AdditionalWallMat());
    // Valid ids run from 0 to 9; one past either end yields the ground and not null.
    EXPECT_EQ(scheme.GetMaterial(12), scheme.GroundMat());
    EXPECT_EQ(scheme.GetMaterial(-1), scheme.GroundMat());
}

TEST_F(EnvironmentTest, ATextTakesTheWordAndTheFontOfTheDevicesLanguage) {
    // Each font gets a family name of its own, so that the first family tells which font was
    // picked.
    PatchAsset("Cranvox/Environment", R"({
        "baseFont": { "families": ["base"] }, "chinaFont": { "families": ["china"] }, "japaneseFont": { "families": ["japan"] }
    })");
    for (const auto& [language, region, word, font] : {std::array{"fr", "FR", "WELL DONE!", "base"},
                                                       {"zh", "CN", "干得漂亮！", "china"},
                                                       {"zh", "TW", "WELL DONE!", "base"},
                                                       {"ja", "JP", "新しい生地!", "japan"}}) {
        host.info.language = language;
        host.info.region = region;
        Restart();
        const auto text =
            Build(R"({ "Text": {}, "TextParts": { "languageKey": "roadmap.label" } })").GetComponent<Engine::Text>();
        EXPECT_EQ(text->MyText(), word);
        EXPECT_EQ(text->MyFont()->families.front(), font);
    }
    // An unknown key comes back as it is, with its placeholder unfilled.
    EXPECT_EQ(LangLocalizer::Loc("no {0}", {"word"}), "no {0}");
}

TEST_F(EnvironmentTest, ThePlayersLanguageIsAnnouncedOnceAndWinsOverTheDevices) {
    int calls = 0;
    LangLocalizer::AddActiveChangeListener([&] { ++calls; });
    LangLocalizer::SetLangByUser(Language::English);
    // Choosing English leaves no user setting behind, whereas the Japanese chosen next outlasts
    // the restart.
    EXPECT_FALSE(LangLocalizer::HasUserSetting());
    LangLocalizer::SetLangByUser(Language::Japanese);
    EXPECT_EQ(calls, 2);
    Restart();
    EXPECT_EQ(LangLocalizer::Loc("roadmap.label"), "新しい生地!");
}

} // namespace

/*
 * Checks which skins a player owns, wears and is offered, and how these facts are stored. Two
 * groups of skins come from a table in the scene, while ownership and choice live in the encrypted
 * prefs. A choice is made in two steps: UpdateCurrentSkin sets the skin within a group, and
 * UpdateCharaModel sets the group whose skin is worn. Restarting makes the manager read the store
 * again.
 */
#include "framework/Skin/SkinDataManager.h"

#include "sdk/Storages/EncryptedPrefs.h"
#include "tests/support/FrameworkTest.h"

namespace {

using enum SkinGroup;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

class SkinDataManagerTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        // The models have to exist before the scene is loaded, as its table refers to them by
        // name.
        for (const std::string model : {"Plain", "Chef", "RedChef", "Pirate", "Robot", "Ghost"}) {
            WriteAsset(model, "{}");
        }
        // The ids are neither sorted nor without gaps, so code that took an id for a position
        // would pick the wrong skin.
        LoadScene(R"({ "Skins": { "SkinDataManager": { "skinTableList": [
            { "skinGroup": "Character", "skinList": [
                { "id": 0, "skins": ["Plain"] }, { "id": 5, "skins": ["Chef", "RedChef"] }, { "id": 2, "skins": ["Pirate"] }
            ] },
            { "skinGroup": "SpecialCharacter", "skinList": [{ "id": 0, "skins": ["Robot"] }, { "id": 4, "skins": ["Ghost"] }] }
        ] } } })");
    }

    static SkinDataManager& Skins() { return SkinDataManager::Instance(); }
};

TEST_F(SkinDataManagerTest, AFreshInstallOwnsAndWearsOnlyTheFirstSkin) {
    EXPECT_EQ(Skins().MyCharaModel().Name(), "Plain");
    // False because it is owned from the start. The first skin of the other group is not.
    EXPECT_FALSE(Skins().Unlock(Character, 0));
    EXPECT_FALSE(Skins().IsUnlocked(SpecialCharacter, 0));
    EXPECT_FALSE(Skins().UpdateCurrentSkin(Character, {Character}));
    // Choosing what is already worn is no change, and nothing is written for it.
    EXPECT_FALSE(Prefs::HasEncryptedKey("SkinData_Character"));
    // A colour past the end gives the last one, whereas an unknown id gives null.
    EXPECT_EQ(Skins().GetTable(Character).GetSkin(5, 9).Name(), "RedChef");
    EXPECT_FALSE(Skins().GetTable(Character).GetSkin(1, 0));
}

TEST_F(SkinDataManagerTest, WhatWasUnlockedAndChosenSurvivesBeingKilled) {
    EXPECT_TRUE(Skins().Unlock(SpecialCharacter, 4));
    EXPECT_TRUE(Skins().UpdateCurrentSkin(SpecialCharacter, {SpecialCharacter, 4}));
    Skins().UpdateCharaModel(SpecialCharacter);
    Kill();
    Boot();
    EXPECT_EQ(Skins().MyCharaModel().Name(), "Ghost");
    // Keys and format are spelled out because players' saved progress depends on them: the group's
    // number and the skin's id for ownership, the group's name for the choice.
    EXPECT_TRUE(Prefs::LoadEncryptedBool("SkinState_1_4"));
    EXPECT_EQ(Prefs::LoadEncryptedString("SkinData_SpecialCharacter"), R"({"groupType":1,"skinId":4,"colorId":0})");

    // Going back is stored even in a run that has not dressed anybody yet.
    Restart();
    Skins().UpdateCharaModel(Character);
    Restart();
    EXPECT_EQ(Skins().MyCharaModel().Name(), "Plain");
}

TEST_F(SkinDataManagerTest, ALockedSkinIsOfferedUntilAllAreOwned) {
    std::set<int> offered;
    // With two skins left to draw, thirty tries make it practically certain that both turn up.
    // Drawing only offers a skin and does not unlock it.
    for (int draw = 0; draw < 30; ++draw) {
        offered.insert(Skins().GetLockedSkin(Character)->id);
    }
    // The set sorts the ids, so this order says nothing about the table's.
    EXPECT_THAT(offered, ElementsAre(2, 5));
    Skins().Unlock(Character, 2);
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(Skins().GetLockedSkin(Character)->id, 5);
    }
    Skins().Unlock(Character, 5);
    EXPECT_EQ(Skins().GetLockedSkin(Character), nullptr);
}

TEST_F(SkinDataManagerTest, AStoredChoiceThatNamesNothingFallsBackOnTheFirstSkin) {
    // Neither skin 77 nor group 9 exists, so both stored values have to be replaced before a model
    // can be found.
    Prefs::SaveEncryptedObject("SkinData_Character", SkinData{Character, 77});
    Prefs::SaveEncryptedInt("CharaModelSkinGroup", 9);
    Restart();
    EXPECT_EQ(Skins().MyCharaModel().Name(), "Plain");
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("SkinData_Character")));
}

} // namespace

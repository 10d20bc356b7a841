/*
 * Checks how skins are won, bought, picked and worn, on the reward screen after a full gauge and
 * in the skin viewer. Skins are compared by the name of the model below an object, whether that is
 * a person on the stage, the offered figure or an icon. The tests move through the game by winning
 * groups of stages or by jumping to a level counter, then act through buttons, tabs and swipes.
 * Restarts show what has been saved, and the skin store, the wallet and the encrypted preferences
 * are the state they share.
 */
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/Common/MoneyManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/UI/Clear/ProgressBar.h"
#include "game/UI/Skins/ItemGroupController.h"
#include "game/UI/Skins/ReplicaChara.h"
#include "game/UI/Skins/RewardNewSkinSelector.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/game/GameFlowTest.h"

using namespace Engine;

namespace {

class SkinScreensTest : public GameFlowTest {
protected:
    // The stages are replaced before any test launches the game. Each holds a person, because the
    // worn skin is read from the model found below the stage.
    SkinScreensTest() {
        const std::string_view stage = R"({"BaseStage": {}, "children": {"Person": {
            "template": "templates/people/Person", "position": [0, 0, -3], "HumanPoint": {"rescueSituation": "Ori"}}}})";
        for (const char* name : {"stages/one", "stages/two", "stages/large"}) {
            WriteAsset(name, stage);
        }
    }

    /// Plays the two groups that fill the gauge.
    void FillGauge() {
        // The groups have three and two stages, so the level counter stands at 5 afterwards. The
        // next button is tapped once per group, after its last stage.
        for (const int stages : {3, 2}) {
            for (int stage = 0; stage < stages; ++stage) {
                Win();
            }
            TapOn("NextButton");
            RunFor(1);
        }
    }

    void OpenViewer(int coins = 0) {
        LaunchPattern(1);
        // The coins are in the wallet before the viewer opens, so its price button can be checked
        // at once.
        Velmora::MoneyManager::Instance().Earn(coins);
        JumpTo(6);
        Click("OpenSkinViewer");
    }

    /// Taps a button and lets its press play out.
    void Click(std::string_view name) {
        TapOn(name);
        RunFor(0.7);
    }

    /// The name of the model below that object.
    static std::string SkinBelow(const SceneObject& object) {
        // The model is used without a check for null, so the object must have one below it.
        return object.GetComponentBelow<CharactorModel>()->Name();
    }
    // A stage has to be present; while the viewer is open there is none.
    static std::string WornSkin() { return SkinBelow(CurrentStage()->Owner()); }

    static int OwnedCount() {
        int owned = 0;
        // Each unlocked skin adds one, and a new game already owns one.
        ForEachSkin([&owned](SkinGroup group, int id) { owned += SkinDataManager::Instance().IsUnlocked(group, id); });
        return owned;
    }

    static void ForEachSkin(const std::function<void(SkinGroup, int)>& visit) {
        for (const auto& table : SkinDataManager::Instance().MySkinTableList()) {
            for (const SkinInfo& info : table->SkinList()) {
                visit(table->MySkinGroup(), info.id);
            }
        }
    }

    /// The page whose first icon can be tapped, if the buttons agree with it.
    static int PageShown() {
        const auto pages = Scene::Instance().FindComponents<ItemGroup>();
        const auto isOnScreen = [](const auto& page) {
            return std::abs(RectTransform::Of(page->Owner()).ScreenRect().Center().x - 270) < 5;
        };
        // With no page in the middle the search ends past the last one, and the index then equals
        // the number of pages, which fails the caller's comparison.
        const auto page = static_cast<int>(std::ranges::find_if(pages, isOnScreen) - pages.begin());
        EXPECT_EQ(CanTap("NextPage"), page == 0);
        EXPECT_EQ(CanTap("PrevPage"), page == 1);
        EXPECT_EQ(CanTap("AddCoinButton"), page == 0);
        return page;
    }

    void TapCentreOf(Component& element) {
        session->Tap(RectTransform::Of(element.Owner()).ScreenRect().Center());
        RunFor(1);
    }

    void Swipe(float pixels) {
        Input::Instance().Press({270, 380});
        // The finger travels in eight equal moves with a frame before each, so the game sees a
        // drag and not a jump. For -200 pixels it goes from 270 by way of 245 down to 70, which
        // turns to the next page.
        for (int frame = 1; frame <= 8; ++frame) {
            Step();
            Input::Instance().Move({270 + pixels * static_cast<float>(frame) / 8, 380});
        }
        Input::Instance().Release();
        RunFor(1);
    }
};

TEST_F(SkinScreensTest, AFullGaugeOffersASkinThatTheVideoUnlocksForGood) {
    LaunchPattern(1);
    const std::string first = WornSkin();
    FillGauge();
    ASSERT_TRUE(IsShown(PanelType::NewSkin));
    const std::string offered = SkinBelow(Find("Stand"));
    EXPECT_NE(offered, first);

    TapOn("GetSkinButton");
    // Closing the ad early earns nothing: the player still owns only the first skin, and the offer
    // can be tried again.
    TapOn("CloseAd");
    RunFor(8);
    EXPECT_EQ(OwnedCount(), 1);
    WatchVideoOf("GetSkinButton");
    EXPECT_FALSE(CanTap("NoThanksButton"));
    TapOn("SkinNextButton");
    Start();
    EXPECT_EQ(WornSkin(), offered);
    EXPECT_EQ(Level(), 5);

    // The restart shows that both the unlocking and the choice of skin were saved.
    Restart(true);
    EXPECT_EQ(WornSkin(), offered);
    EXPECT_EQ(OwnedCount(), 2);
}

TEST_F(SkinScreensTest, DecliningChangesNothing) {
    LaunchPattern(1);
    const std::string first = WornSkin();
    FillGauge();
    // The way out is not there yet when the screen opens; it comes later.
    EXPECT_FALSE(CanTap("NoThanksButton"));
    TapOn("NoThanksButton");
    Start();
    EXPECT_EQ(WornSkin(), first);
    EXPECT_EQ(OwnedCount(), 1);
    // The label counts groups and not stages: five stages in two groups lead to level 3.
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 3");
}

TEST_F(SkinScreensTest, AVideoThatIsSlowToStartDoesNotHoldThePlayerAndPaysForTheSkinThatWasOffered) {
    LaunchPattern(1);
    FillGauge();
    const std::string offered = SkinBelow(Find("Stand"));
    // The video must be loaded before the stall is set, so that what hangs is the showing of it.
    ASSERT_TRUE(RunUntil([] { return Zandrix::Ads::AdManager::Instance().IsRewardBasedVideoLoaded(); }, 30));
    Services::Responder& shows = Service<Services::LocalAdMediation>().shows;
    shows.Stall();
    Click("GetSkinButton");
    // The player leaves the screen while the request for the video is still unanswered.
    Click("NoThanksButton");
    ASSERT_FALSE(IsShown(PanelType::NewSkin));

    shows.Recover();
    // Six seconds let the video run far enough to count before it is closed. The reward must still
    // be the skin offered back then, though its screen is gone.
    RunFor(6);
    Click("CloseAd");
    Restart();
    EXPECT_EQ(WornSkin(), offered);
    EXPECT_EQ(OwnedCount(), 2);
}

TEST_F(SkinScreensTest, WithEverySkinOwnedThereIsNoGaugeAndPlayGoesOn) {
    LaunchPattern(1);
    // The restart after this lets the game begin with nothing left to win. The same two groups
    // that otherwise fill the gauge must then lead straight on.
    ForEachSkin([](SkinGroup group, int id) { SkinDataManager::Instance().Unlock(group, id); });
    Restart();
    FillGauge();
    EXPECT_FALSE(IsShown(PanelType::NewSkin));
    for (int stage = 0; stage < 3; ++stage) {
        Win();
    }
    // The next button is looked at only in a frame that had no ad to close, so an ad in between
    // does not end the wait.
    ASSERT_TRUE(RunUntil([this] { return !session->Dismiss() && CanTap("NextButton"); }));
    EXPECT_FALSE(Scene::Instance().FindComponent<ProgressViewer>());
}

TEST_F(SkinScreensTest, TheViewerOpensFromLevelCounterSixAndItsTabsButtonsAndSwipesAgree) {
    LaunchPattern(1);
    JumpTo(5);
    EXPECT_FALSE(CanTap("OpenSkinViewer"));
    JumpTo(6);
    Click("OpenSkinViewer");
    // The viewer takes the stage away while it is open, so nothing can be played behind it.
    EXPECT_FALSE(CurrentStage());
    EXPECT_EQ(PageShown(), 0);

    const auto tabs = Scene::Instance().FindComponents<ItemTabButton>();
    const std::function<void()> forth[]{[&] { Swipe(-200); }, [&] { Click("NextPage"); },
                                        [&] { TapCentreOf(*tabs[1]); }};
    const std::function<void()> back[]{[&] { Swipe(200); }, [&] { Click("PrevPage"); }, [&] { TapCentreOf(*tabs[0]); }};
    // All nine pairs of a way forth and a way back are tried, since a control that failed to
    // update the others would show only in a mixed pair.
    for (const auto& turnOn : forth) {
        for (const auto& turnBack : back) {
            turnOn();
            EXPECT_EQ(PageShown(), 1);
            turnBack();
            EXPECT_EQ(PageShown(), 0);
        }
    }
}

TEST_F(SkinScreensTest, InAGroupNothingPlaysBehindTheViewerAndEachStagePaysOnce) {
    // Seconds from the clear of a stage in the middle of a group: the celebration lasts 1, the slide swaps the stages
    // at 1.5 and lets the next one start at 1.9. A button acts an eighth of a second after its tap.
    constexpr double TapSeconds = 0.125;
    struct Case {
        double open;
        double close;
        bool isPlayedBehind; ///< A finger behind the viewer clears whatever stage it finds there.
    };
    // The times lie on either side of each change. Opening at 0.3 falls in the celebration, 1.1
    // after it and 1.7 after the swap; closing at 1.3 comes before the swap, 2.5 when the slide
    // would long be over.
    for (const auto& [open, close, isPlayedBehind] :
         {Case{0.3, 1.3, false}, Case{0.3, 2.5, false}, Case{1.1, 1.3, false}, Case{1.1, 2.5, false},
          Case{1.7, 2.5, false}, Case{0.3, 2.5, true}}) {
        SCOPED_TRACE(testing::Message() << "open at " << open << " s, closed at " << close << " s"
                                        << (isPlayedBehind ? ", played behind" : ""));
        LaunchPattern(1);
        JumpTo(11);
        EXPECT_EQ(StageName(), "two");
        std::vector<std::pair<std::int64_t, bool>> payments; // What was paid, and whether the clear screen was up.
        int clearScreens = 0;
        bool hasFailed = false;
        bool isStageBehindViewer = false;
        session->afterFrame = [&, wallet = Coins(), wasClearShown = false]() mutable {
            if (const std::int64_t now = Coins(); now != wallet) {
                payments.emplace_back(now - std::exchange(wallet, now), IsShown(PanelType::LevelClear));
            }
            // A screen is counted on the frame it appears. The flag is kept from frame to frame
            // and cleared when the screen goes, so a second appearance would count again.
            if (IsShown(PanelType::LevelClear) && !std::exchange(wasClearShown, true)) {
                ++clearScreens;
            }
            wasClearShown = IsShown(PanelType::LevelClear);
            hasFailed |= IsShown(PanelType::Continue);
            isStageBehindViewer |= IsShown(PanelType::SkinViewer) && CurrentStage();
        };
        // Cleared before its first tap, the stage leaves the title up, and with it the way to the viewer.
        CurrentStage()->GetCoin(4);
        CurrentStage()->Rescued();
        const double cleared = session->Seconds();
        // The wait ends an eighth of a second early so that the button acts at the stated time:
        // for 0.3 the tap comes 0.175 seconds after the clear. Measuring from the clear keeps
        // earlier waits from adding up.
        const auto waitUntil = [&](double seconds) { RunFor(cleared + seconds - TapSeconds - session->Seconds()); };
        waitUntil(open);
        TapOn("OpenSkinViewer", 0);
        if (isPlayedBehind) {
            waitUntil(2.2);
            // With the viewer open there should be no stage, so the finger may find nothing to
            // clear.
            if (const auto stage = CurrentStage()) {
                stage->Rescued();
            }
        }
        waitUntil(close);
        ASSERT_TRUE(CanTap("CloseSkinViewer"));
        TapOn("CloseSkinViewer");
        RunFor(0.5);
        EXPECT_TRUE(IsShown(PanelType::Title));
        // The group has one more stage to go, so closing the viewer must not bring up the clear
        // screen.
        EXPECT_FALSE(IsShown(PanelType::LevelClear));

        Start();
        EXPECT_EQ(StageName(), "large");
        CurrentStage()->Rescued();
        TapOn("NextButton");
        Start();
        // Two stages at 30 and the 4 coins picked up make 64, paid in one sum at the end of the
        // group.
        EXPECT_THAT(payments, testing::ElementsAre(std::pair(64, true)));
        EXPECT_EQ(clearScreens, 1);
        EXPECT_FALSE(hasFailed);
        EXPECT_FALSE(isStageBehindViewer);
        EXPECT_EQ(Level(), 13);
        EXPECT_EQ(TextOf("LevelText"), "LEVEL 6");
        EXPECT_EQ(Icons(), "oo");
        session->afterFrame = {};
    }
}

TEST_F(SkinScreensTest, TheRouletteTakesItsPriceOnceBlocksInputAndDressesThePeople) {
    // One coin short of the first price of 450. The video adds 300, giving 749, and one unlock
    // leaves 299.
    OpenViewer(449);
    const std::string first = SkinBelow(Find("SkinPoint"));
    EXPECT_FALSE(CanTap("UnlockButton"));
    WatchVideoOf("AddCoinButton");
    EXPECT_EQ(Coins(), 749);

    TapOn("UnlockButton");
    // The second tap must not take the price again, which the 299 below confirms.
    TapOn("UnlockButton");
    RunFor(0.5);
    EXPECT_EQ(Coins(), 299);
    // While the roulette is running, neither closing nor turning the page is possible.
    EXPECT_FALSE(CanTap("CloseSkinViewer"));
    EXPECT_FALSE(CanTap("NextPage"));
    Click("CloseSkinViewer");
    EXPECT_EQ(Coins(), 299);
    EXPECT_EQ(OwnedCount(), 2);
    EXPECT_NE(WornSkin(), first);
    EXPECT_TRUE(CanTap("FirstTap"));

    Restart(true);
    Click("OpenSkinViewer");
    // The price follows the saved number of unlocks: 450 for the first, 750 for the second.
    EXPECT_EQ(TextOf("UnlockButton"), "750");
}

TEST_F(SkinScreensTest, ADamagedCountOfUnlocksStartsThePricesFromTheFirst) {
    LaunchPattern(1);
    // A negative count must act as zero and not merely be added to: after one unlock the price is
    // 750, that of a count of one.
    Zandrix::IOUtility::EncryptedPrefs::SaveEncryptedInt(ItemGroupController::Key, -3);
    Velmora::MoneyManager::Instance().Earn(450);
    JumpTo(6);
    Click("OpenSkinViewer");
    EXPECT_EQ(TextOf("UnlockButton"), "450");
    TapOn("UnlockButton");
    RunFor(3);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TextOf("UnlockButton"), "750");
}

TEST_F(SkinScreensTest, OnlyAnOwnedSkinCanBePickedAndClosingPutsItOn) {
    OpenViewer();
    SkinDataManager& store = SkinDataManager::Instance();
    // The third skin of this group is unlocked directly in the store, which makes the icon at
    // index 2 an owned one and leaves index 3 locked.
    store.Unlock(SkinGroup::SpecialCharacter, store.GetTable(SkinGroup::SpecialCharacter).SkinList()[2].id);
    Click("NextPage");
    const auto icons = Scene::Instance().FindComponents<ItemGroup>()[1]->GetComponentsBelow<ItemIcon>();
    const std::string owned = SkinBelow(icons[2]->Owner());
    TapCentreOf(*icons[2]);
    // Tapping the locked icon must leave the earlier pick in place.
    TapCentreOf(*icons[3]);
    EXPECT_EQ(SkinBelow(Find("SkinPoint")), owned);

    Click("CloseSkinViewer");
    EXPECT_EQ(WornSkin(), owned);
}

TEST_F(SkinScreensTest, ASilhouetteGetsItsColoursBack) {
    LaunchPattern(1);
    const auto replica = ReplicaChara::Make(SkinDataManager::Instance().MyCharaModel(), Find("Player"));
    const auto renderer = replica->GetComponentBelow<Renderer>();
    const Color color = renderer->MaterialAt()->color;
    replica->BecomeShadow();
    // The second call finds the model already black. It must not remember black as the colour to
    // restore.
    replica->BecomeShadow();
    EXPECT_EQ(renderer->MaterialAt()->color, Color::Black());
    replica->BecomeNormal();
    EXPECT_EQ(renderer->MaterialAt()->color, color);
}

} // namespace

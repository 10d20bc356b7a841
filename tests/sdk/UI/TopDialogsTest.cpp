/*
 * Drives the dialogs that lie above the scene and records what they report. Callbacks append to
 * one shared list: a score, a button index, or -1 when the rating dialog is dismissed, so a single
 * comparison checks both which callbacks ran and their order. Links leave through the fake host,
 * which collects them instead of opening anything. Tests let some time run after showing a dialog,
 * so that it has settled before it is tapped or measured.
 */
#include "sdk/UI/Dialogs/TopDialogs.h"

#include "sdk/UI/Dialogs/TopDialogsManager.h"
#include "sdk/UI/LocalizationManager.h"
#include "tests/support/SdkTest.h"

using namespace Engine;
using namespace Zandrix::UI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Near the corner of the screen, clear of the dialog box, so a tap here lands on the background.
constexpr Vec2 Outside{20, 20};

class TopDialogsTest : public SdkTest {
protected:
    static TopDialogsManager& Manager() { return TopDialogsManager::Instance(); }
    static bool IsShown(std::string_view name) { return static_cast<bool>(Scene::Instance().Find(name)); }
    static Vec2 CenterOf(std::string_view name) { return Find<RectTransform>(name).ScreenRect().Center(); }

    static int LitStars() {
        return static_cast<int>(std::ranges::count_if(Scene::Instance().FindComponents<RateStar>(),
                                                      [](auto star) { return star->IsOn(); }));
    }

    // Taps the first box of each link, since a link that wraps has one box per line. A link
    // without a box makes at(0) throw and fails the test.
    void TapLinks() {
        const auto& label = Find<RegexHypertext>("Description");
        for (const auto& span : label.Spans()) {
            Tap(label.MyRect().ToScreen().Apply(label.BoundingBoxes(span).at(0).Center()));
        }
    }

    void ShowRateDialog() {
        Manager().ShowRateDialog([this](int score) { answers.push_back(score); }, [this] { answers.push_back(-1); });
        RunFor(0.5);
    }

    std::vector<int> answers;
};

TEST_F(TopDialogsTest, OnlyItsButtonAnswersTheConsentDialogAndTheBackgroundStays) {
    ShowRateDialog();
    // Hiding is not an answer: the rating dialog's dismiss callback does not run, as the empty
    // list below shows.
    Manager().HideAll();
    Manager().ShowConsentDialog([this] { answers.push_back(1); });
    // The second request replaces the first one's callback, so Accept reports 2 alone.
    Manager().ShowConsentDialog([this] { answers.push_back(2); });
    Tap(Outside);
    EXPECT_THAT(answers, ElementsAre());

    TapOn("Accept");
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_FALSE(IsShown("IconDialog"));
    EXPECT_TRUE(IsShown("Background"));
    Manager().HideAll();
    EXPECT_FALSE(IsShown("Background"));
}

TEST_F(TopDialogsTest, ADescriptionNamesTheAppAndItsLinksAreMatchedLiterally) {
    Manager().ShowConsentDialog({});
    // Read as a regular expression, "P*P" would also match "PP", and "(EU)" would be a group that
    // misses the brackets. Exactly two opened links prove that the labels are taken literally.
    Manager().Dialogs()->SetConsentDialogLabels(R"({app_name}:\nTerms (EU) or P*P or PP.)", "Terms (EU)", "P*P", "OK");
    RunFor(0.5);

    EXPECT_EQ(Find<Text>("Description").MyText(), "Hoist Away:\nTerms (EU) or P*P or PP.");
    TapLinks();
    EXPECT_THAT(host.openedLinks, ElementsAre(HasSubstr("terms"), HasSubstr("privacy")));
}

TEST_F(TopDialogsTest, TheUpdateDialogOpensTheStoreAndCannotBeClosed) {
    Manager().ShowConsentDialog([this] { answers.push_back(1); });
    Manager().ShowUpdateDialog();
    Tap(Outside);
    TapOn("Accept");

    EXPECT_THAT(host.openedLinks, ElementsAre(HasSubstr(host.info.appId)));
    EXPECT_THAT(answers, ElementsAre());
    // The dialog can still be found after both the outside tap and Accept. The consent callback it
    // displaced was never run.
    EXPECT_EQ(Find<RectTransform>("IconDialog").Size().y, 600);
}

TEST_F(TopDialogsTest, TheStarsFollowTheFingerAndReportWhereItLifts) {
    ShowRateDialog();
    Press(CenterOf("Star2"));
    EXPECT_EQ(LitStars(), 2);
    MoveTo(CenterOf("Star5"));
    EXPECT_GT(Find("Star5").LocalScale().x, 1.08f);
    // Leaving the stars keeps the last count lit. The score is taken at release, so ending on the
    // third star reports 3 and not the 5 reached before.
    MoveTo(Outside);
    EXPECT_EQ(LitStars(), 5);
    MoveTo(CenterOf("Star3"));
    Release();
    EXPECT_THAT(answers, ElementsAre(3));
    EXPECT_FALSE(IsShown("Rate"));

    ShowRateDialog();
    // The dialog is reused, so the lit stars and the enlarged scale of the previous round must
    // have been reset.
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(Find("Star5").LocalScale(), Vec3(1));
    Tap(Outside);
    EXPECT_THAT(answers, ElementsAre(3, -1));
    EXPECT_FALSE(IsShown("Rate"));
}

TEST_F(TopDialogsTest, EveryDialogFitsInEveryLanguageWithBothLinksWorking) {
    // Checks the dialog on screen and then hides it, ready for the next one. Glyph 0 is a font's
    // missing-glyph slot, so finding it means that a language lacks a character. The opened links
    // are emptied on each call, so that every dialog is counted by itself.
    const auto expectLegible = [this](std::size_t links) {
        RunFor(0.3);
        for (const Ref<Text>& text : Scene::Instance().FindComponents<Text>()) {
            EXPECT_TRUE(text->Layout().fits) << text->MyText();
            EXPECT_GE(text->Layout().fontSize, 30) << text->MyText();
            EXPECT_THAT(text->Layout().glyphs, testing::Not(testing::IsEmpty()));
            EXPECT_THAT(text->Layout().glyphs, testing::Each(testing::Field(&PlacedGlyph::glyph, testing::Ne(0U))));
        }
        if (IsShown("Description")) {
            TapLinks();
        }
        EXPECT_EQ(std::exchange(host.openedLinks, {}).size(), links);
        Manager().HideAll();
    };
    for (const char* language : {"en", "ja", "de", "fr", "es", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(language);
        LocalizationManager::SetSelectedLanguage(language);
        // The description's font size follows the screen density. The dialogs after this loop are
        // laid out at 100 dpi, the value left by its last round.
        for (const auto& [dpi, fontSize] : {std::pair{200.f, 40}, {100.f, 32}}) {
            host.screen.dpi = dpi;
            Manager().ShowPreCMPDialog({});
            EXPECT_EQ(Find<Text>("Description").FontSize(), fontSize);
            expectLegible(2);
        }
        Manager().ShowConsentDialog({});
        expectLegible(2);
        Manager().ShowUpdateDialog();
        expectLegible(0);
        ShowRateDialog();
        expectLegible(0);
    }
}

TEST_F(TopDialogsTest, TheDialogsOutliveTheScene) {
    WriteAsset("scenes/Empty", "{}");
    Scene::Instance().Load("scenes/Empty");
    Manager().ShowIndicator();
    Scene::Instance().Load("scenes/Empty");
    EXPECT_TRUE(IsShown("Indicator"));
}

TEST_F(TopDialogsTest, AnAlertReportsItsButtonAndInTheEditorAnswersAtOnce) {
    const auto note = [this](int button) { answers.push_back(button); };
    Manager().ShowNative3ButtonsDialog("title", "text", "a", "b", "c", note, 0);
    ASSERT_EQ(host.alerts.size(), 1U);
    EXPECT_THAT(host.alerts[0].alert.buttons, ElementsAre("a", "b", "c"));
    // Buttons are numbered from 0, so 2 is "c". The last argument of the call, 0 here, is the
    // answer used in the editor, where no alert is raised.
    host.alerts[0].press(2);

    host.info.isEditor = true;
    Manager().ShowNative2ButtonsDialog("title", "text", "a", "b", note, 1);
    EXPECT_THAT(answers, ElementsAre(2, 1));
    EXPECT_EQ(host.alerts.size(), 1U);
}

TEST_F(TopDialogsTest, AWrongTemplateIsReportedAndShowsNothing) {
    // Three ways to have no usable template: no setting, a template that is not the dialogs' one,
    // and a name that does not exist. Other errors may appear beside the single one that starts
    // with "TopDialog: ".
    for (const std::string name : {"", "templates/ui/Card", "templates/Missing"}) {
        WriteAsset("Settings/TopDialogsManager", name.empty() ? "{}" : R"({"topDialogsTemplate": ")" + name + "\"}");
        Restart();
        Manager().ShowIndicator();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("TopDialog: ")).Times(1)) << name;
        EXPECT_FALSE(IsShown("Indicator"));
    }
}

} // namespace

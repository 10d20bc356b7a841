/*
 * Drives the panel switcher by direct calls and by touches, and checks a dialog's text. The
 * fixture loads a game panel and a title panel, and SmallGame answers the start and retry hooks
 * with a switch, so a touch can be followed through to the panel it leads to. MeddlingPanel calls
 * back into the switcher while a switch is still under way.
 */
#include "framework/Common/GameManager.h"
#include "framework/ui/Panels/Dialog.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "framework/ui/Panels/UIPanel.h"
#include "framework/ui/Texts/TextParts.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PanelType;

struct SmallGame : GameManager {
    void StartGame() override { panelSwitcher->SwitchEvent(Game); }
    void Retry() override { panelSwitcher->SwitchEvent(Title); }
};

/// Runs an action of the test's as it is hidden.
struct MeddlingPanel : UIPanel {
    // The panel is created in code rather than from JSON, so it sets its type here, to one that
    // neither panel of the scene has.
    MeddlingPanel() { panelType = NewSkin; }

    void Deactivate() override {
        // The base goes first, so that the action finds this panel already hidden. The action is
        // empty until a test sets it, and calling an empty std::function would throw.
        UIPanel::Deactivate();
        if (onHidden) {
            onHidden();
        }
    }

    std::function<void()> onHidden;
};

class PanelsTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        LoadScene(R"({ "Canvas": { "Canvas": {}, "PanelSwitcher": {}, "children": {
            "GamePanel": { "template": "templates/ui/Stretch", "active": false, "UIPanel": { "panelType": "Game" },
                "children": {
                    "Back": { "Image": {}, "TitleTransfer": {} },
                    "Spare": { "active": false, "GuiParts": {} }
                }
            },
            "TitlePanel": { "template": "templates/ui/Stretch", "Image": {}, "UIPanel": { "panelType": "Title" },
                "children": { "Start": { "template": "templates/ui/Stretch", "Image": {}, "GameTransfer": {} } }
            }
        } } })");
        Engine::Scene::Instance().Create("Game").AddComponent<SmallGame>();
        Step();
    }

    static PanelSwitcher& Panels() { return PanelSwitcher::Instance(); }

    static std::vector<PanelType> Shown() {
        std::vector<PanelType> shown;
        for (const auto& panel : Panels().GetComponentsBelow<BasePanel>()) {
            if (panel->IsActive()) {
                shown.push_back(panel->MyPanelType());
            }
        }
        return shown;
    }
};

TEST_F(PanelsTest, PanelsStartHiddenAndTouchesSwitchBetweenThem) {
    // TitlePanel is active in the scene text, so the switcher must have hidden it.
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(CanTap("Start"));
    Panels().ShowEvent(Title);

    // The switch happens on the press, before any release.
    Press({50, 50});
    EXPECT_THAT(Shown(), ElementsAre(Game));
    EXPECT_FALSE(Find<Engine::Graphic>("TitlePanel").IsEnabled());
    // Showing a panel must not wake a child that was inactive in the scene.
    EXPECT_FALSE(Engine::Scene::Instance().Find("Spare"));
    Release();

    TapOn("Back");
    EXPECT_THAT(Shown(), ElementsAre(Title));
    EXPECT_TRUE(CanTap("Start"));
}

TEST_F(PanelsTest, AMissingPanelIsReportedAndChangesNothing) {
    Panels().ShowEvent(Title);
    Panels().SwitchEvent(BoxRoom);
    EXPECT_THAT(TakeErrors(), ElementsAre("error. panel switcher hasn't BoxRoom panel."));
    // Title is still shown, so a failed lookup must not hide the current panel first.
    EXPECT_THAT(Shown(), ElementsAre(Title));
    EXPECT_THROW(Panels().GetPanel<MeddlingPanel>(Title), std::bad_cast);
}

TEST_F(PanelsTest, APanelThatShowsAndHidesOthersDoesNotBreakASwitch) {
    const auto meddler = Engine::Scene::Instance().Create("Meddler", Find("Canvas")).AddComponent<MeddlingPanel>();
    // The meddler joined the canvas after the switcher was set up, so the panels have to be
    // gathered again.
    Panels().Prepare();
    Step();
    // This runs in the middle of the switch to Game. It shows another panel, hides the one that is
    // being hidden and gathers the panels anew, so the switch must survive a changed list and
    // still leave Game alone on screen.
    meddler->onHidden = [] {
        Panels().ShowEvent(Title);
        Panels().HideEvent(NewSkin);
        Panels().Prepare();
    };
    Panels().SwitchEvent(NewSkin);
    Panels().SwitchEvent(Game);
    EXPECT_THAT(Shown(), ElementsAre(Game));
}

TEST_F(PanelsTest, ADialogStartsHiddenAndBreaksItsMessageIntoLines) {
    const auto dialog = Build(R"({
        "Dialog": { "messageText": "Words" }, "children": { "Words": { "Text": {}, "TextParts": {} } }
    })")
                            .GetComponent<Dialog>();
    const auto& words = Find<Engine::Text>("Words");
    Step();
    EXPECT_FALSE(words.IsEnabled());
    dialog->Show("a ¥n b ¥n c¥n");
    EXPECT_TRUE(words.IsEnabled());
    // A mark with a space on either side becomes a line break together with those spaces. The last
    // one is joined to the c, so it stays as text.
    EXPECT_EQ(words.MyText(), "a\nb\nc¥n");
}

} // namespace

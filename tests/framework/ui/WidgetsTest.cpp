/*
 * Tries out the settings gear, the level gauge, the hold hint and the page scroller as a player
 * meets them, on a title panel. ShowOnPanel loads a new scene around one widget and switches to
 * its panel; the tests then tap, drag or let simulated time pass and read the result from the
 * scene. The test of the two switches also restarts the app, to see what was stored. PagerTest
 * records the scroller's two events in lists.
 */
#include "framework/Color/EnvironmentManager.h"
#include "framework/Common/Config.h"
#include "framework/Common/LevelManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "framework/ui/Panels/PanelSwitcher.h"
#include "framework/ui/Widgets/LevelGauge.h"
#include "framework/ui/Widgets/ScrollSnap.h"
#include "framework/ui/Widgets/SeIcon.h"
#include "framework/ui/Widgets/TapAndHoldOperationViewer.h"
#include "tests/support/FrameworkTest.h"

#include <fmt/core.h>

namespace {

using namespace Velmora;
using testing::ElementsAre;

class WidgetsTest : public FrameworkTest {
protected:
    /// Shows a title panel with that one child, named "Widget".
    void ShowOnPanel(std::string_view widget) {
        // The panel names no type of its own, so the switch to Title below relies on that being
        // the default.
        LoadScene(fmt::format(R"({{ "Canvas": {{ "Canvas": {{}}, "PanelSwitcher": {{}}, "children": {{
            "Title": {{ "template": "templates/ui/Stretch", "UIPanel": {{}}, "children": {{ "Widget": {} }} }}
        }} }} }})",
                              widget));
        Step();
        PanelSwitcher::Instance().SwitchEvent(PanelType::Title);
        Step();
    }

    void TapAndWait(std::string_view name) {
        TapOn(name);
        // Half a second lets the folding or popping animation finish.
        RunFor(0.5);
    }
};

constexpr std::string_view Gear = R"({ "template": "templates/ui/SettingsGear" })";

TEST_F(WidgetsTest, TheGearUnfoldsItsSwitchesAndFoldsThemAgain) {
    ShowOnPanel(Gear);
    EXPECT_FALSE(CanTap("SoundSwitch"));
    TapAndWait("Settings");
    EXPECT_NEAR(Find<GuiParts>("SoundSwitch").MyAnchoredPos().y, -100, 0.01);
    EXPECT_NEAR(Find<GuiParts>("VibrationSwitch").MyAnchoredPos().y, -200, 0.01);
    EXPECT_TRUE(CanTap("SoundSwitch"));
    TapOn("Settings");
    // No time has passed since the tap: folding takes the switches out of reach at once.
    EXPECT_FALSE(CanTap("VibrationSwitch"));
}

TEST_F(WidgetsTest, AGearThatWasLeftOpenUnfoldsAtTheFirstTapNextTime) {
    ShowOnPanel(Gear);
    TapAndWait("Settings");
    PanelSwitcher::Instance().SwitchEvent(PanelType::Title);
    EXPECT_FALSE(CanTap("SoundSwitch"));
    // Leaving the panel must also reset the gear's own state, or this tap would count as folding.
    TapAndWait("Settings");
    EXPECT_TRUE(CanTap("SoundSwitch"));
}

TEST_F(WidgetsTest, TheSoundAndVibrationSwitchesPersist) {
    // Looked up anew at each call, because the scene is loaded again after the restart.
    const auto soundIcon = [] { return Find("SoundSwitch").FindChild("Face/Icon")->GetComponent<ImageParts>(); };
    const auto sprite = [](std::string_view name) { return Engine::Resources::Instance().Load<Engine::Sprite>(name); };
    // Both settings start out on, so the first round turns them off and the second, starting from
    // what was stored, turns them on again.
    for (const bool isOn : {false, true}) {
        ShowOnPanel(Gear);
        TapAndWait("Settings");
        TapAndWait("SoundSwitch");
        TapAndWait("VibrationSwitch");
        // The restart means that the values checked below come from storage and not from memory.
        Kill();
        Boot();

        ShowOnPanel(Gear);
        EXPECT_EQ(Config::Instance().CanPlaySound(), isOn);
        EXPECT_EQ(Config::Instance().CanPlayVibration(), isOn);
        EXPECT_EQ(VelmoraVibration::Instance().LightVibrate(), isOn);
        EXPECT_EQ(soundIcon()->MySprite(),
                  sprite(isOn ? "sprites/ui/icons/sound-on.svg" : "sprites/ui/icons/sound-off.svg"));
    }
}

TEST_F(WidgetsTest, AGearWithAWindowPopsItOpenAndShut) {
    // A lone dot refers to the object itself, so the button calls OnClick on the widget.
    ShowOnPanel(R"({
        "Image": {}, "SettingIcon": { "window": "Window" }, "Button": { "onClick": ".:OnClick" },
        "children": {
            "Window": { "active": false, "RectTransform": { "anchoredPosition": [0, 500] }, "Image": {}, "ImageParts": {} }
        }
    })");
    TapAndWait("Widget");
    EXPECT_THAT(Find("Window").LocalScale(), IsNear(Engine::Vec3(1)));
    TapAndWait("Widget");
    // Closing disables the image; the window object can still be found.
    EXPECT_FALSE(Find<Engine::Image>("Window").IsEnabled());
}

TEST_F(WidgetsTest, TheLevelGaugeShowsThisLevelAndTheNextAndFills) {
    WriteAsset("templates/Block", R"({
        "Image": {}, "ImageParts": {}, "GaugeBlock": { "blockImage": ".", "shadowImage": "Shadow" },
        "children": { "Shadow": { "Image": {}, "ImageParts": {} }, "Number": { "Text": {}, "TextParts": {} } }
    })");
    // Raised before the widget is built, so that its blocks show 2 and 3.
    LevelManager::Instance().Increase();
    ShowOnPanel(R"({
        "Image": {}, "LevelGauge": { "gaugeBlock": "Bar", "currentLevelBlock": "Now", "nextLevelBlock": "Next" },
        "children": {
            "Bar": { "template": "templates/Block" },
            "Now": { "template": "templates/Block" },
            "Next": { "template": "templates/Block" }
        }
    })");
    EXPECT_EQ(Find("Now").GetComponentBelow<Engine::Text>()->MyText(), "2");
    EXPECT_EQ(Find("Next").GetComponentBelow<Engine::Text>()->MyText(), "3");
    EXPECT_EQ(Find<Engine::Image>("Bar").MyColor(), EnvironmentManager::Instance().MyEnvironment()->LevelGaugeColor());
    EXPECT_EQ(Find("Bar").LocalScale().x, 0);
    // A progress of 1.5 is cut to a full bar, a scale of 1.
    Find<LevelGauge>("Widget").UpdateProgressBar(1.5f, 0.25f);
    RunFor(0.3);
    EXPECT_EQ(Find("Bar").LocalScale().x, 1);
}

TEST_F(WidgetsTest, TheHoldHintAlternatesAndThenLeaves) {
    ShowOnPanel(R"({ "TapAndHoldOperationViewer": { "repeatCount": 1 }, "children": {
        "Finger": { "Image": {}, "ImageParts": {} }, "Circle": { "Image": {}, "ImageParts": {} },
        "TapAndHoldText": { "Text": {}, "TextParts": {} }, "ReleaseText": { "Text": {}, "TextParts": {} }
    } })");
    const auto& hint = Find<TapAndHoldOperationViewer>("Widget");
    EXPECT_NEAR(Find<Engine::Text>("ReleaseText").MyColor().a, 0.4, 0.001);
    RunFor(1.6);
    EXPECT_EQ(Find<Engine::Text>("ReleaseText").MyColor().a, 1);
    // This makes 3.8 s in all, just short of the end; the next 0.3 s lead past it.
    RunFor(2.2);
    EXPECT_TRUE(hint.IsActive());
    RunFor(0.3);
    EXPECT_FALSE(hint.IsActive());
}

/// Three pages, each as wide as the screen's 540 pixels.
class PagerTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // Anchors from 0 to 3 with no extra size make the content three times as wide as the
        // widget.
        ShowOnPanel(R"({
            "template": "templates/ui/Stretch", "Image": {}, "ScrollSnap": { "content": "Pages", "vertical": false },
            "children": { "Pages": { "RectTransform": { "anchorMin": 0, "anchorMax": [3, 1], "sizeDelta": 0 } } }
        })");
        Pager().InitPages(3, 1);
        Pager().OnFinishDrag.Subscribe([this](int page) { aimedAt.push_back(page); });
        Pager().OnFinishSnap.Subscribe([this](int page) { reached.push_back(page); });
    }

    static ScrollSnap& Pager() { return Find<ScrollSnap>("Widget"); }

    // Resting before the release lets the speed die away, which makes a slow release; with no rest
    // the drag ends as a flick. The last second leaves time for the snap to finish.
    void Drag(float fromX, float toX, double restSeconds) {
        Press({fromX, 400});
        MoveTo({toX, 400}, 8);
        RunFor(restSeconds);
        Release();
        RunFor(1);
    }

    std::vector<int> aimedAt;
    std::vector<int> reached;
};

TEST_F(PagerTest, AFlickTurnsOnePageAndASlowReleaseTakesTheNearest) {
    Drag(400, 340, 0);
    // With three pages the position runs from 0 to 1 over two steps, so page 1 lies at 0.5.
    EXPECT_NEAR(Pager().NormalizedPosition().x, 0.5, 1e-4);
    Drag(500, 300, 1.5);
    Drag(500, 100, 1.5);
    Drag(400, 340, 0);
    Drag(340, 400, 0);
    // The flick leads to 1. The slow drag of 200 pixels is 0.37 of a page and falls back to 1, and
    // the one of 400 is 0.74 and goes on to 2. A flick beyond the last page stays at 2, and the
    // one back gives 1. A drag is reported even if the page stays the same.
    EXPECT_THAT(aimedAt, ElementsAre(1, 1, 2, 2, 1));
    EXPECT_EQ(reached, aimedAt);
}

TEST_F(PagerTest, SnappingCountsFromTheLastDragAndAJumpKeepsTheIndex) {
    Pager().Snap(1);
    // Both calls count from page 0, where no drag has yet moved it, so the target is 1 twice and
    // not 2, and a single arrival is reported.
    Pager().Snap(1);
    RunFor(1);
    EXPECT_THAT(reached, ElementsAre(1));
    Pager().SetPagePosition(2, 0);
    // The wait shows that nothing pulls the content back to page 1, which is still the index.
    RunFor(1);
    EXPECT_NEAR(Pager().NormalizedPosition().x, 1, 1e-4);
    EXPECT_EQ(Pager().HIndex(), 1);
}

} // namespace

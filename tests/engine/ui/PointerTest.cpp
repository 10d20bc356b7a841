/*
 * Sends touches to interface scenes and checks which object receives them and what it does. The
 * scenes mostly use a button template that Prepare writes, whose click calls Count on a Tally of
 * the same object, so Clicks tells how often that button fired. HitAt asks the event system
 * directly and changes nothing. Touches are in screen pixels and sizes in canvas units of half a
 * pixel, which is why the expected numbers differ by a factor of two.
 */
#include "engine/core/data/ClassRegistry.h"
#include "engine/core/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/ScrollView.h"
#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

constexpr Vec2 Middle{270, 480};

class Tally : public Component {
public:
    // The name given here is what the JSON listener ".:Count" refers to.
    static void Describe(Fields<Tally>& fields) { fields.Action("Count", &Tally::Count); }

    void Count() { ++count; }

    int count = 0;
};

class PointerTest : public AppTest {
protected:
    void Prepare() override {
        // The class must be registered before a scene that names "Tally" is built.
        ClassRegistry::Instance().Add<Tally>();
        WriteAsset("templates/Counted",
                   R"({"template": "templates/ui/Button", "Tally": {}, "Button": {"onClick": ".:Count"}})");
    }

    static int Clicks(std::string_view name) { return Find<Tally>(name).count; }

    static std::string HitAt(Vec2 point) {
        const Ref<SceneObject> hit = EventSystem::HitTest(point);
        return hit ? hit->Name() : "";
    }

    ScrollView& BuildScrollView() {
        // The content is 2000 units wider than the view and just as high, so it can travel 1000
        // units either way from the centre, and sideways only.
        Build(R"({"Canvas": {}, "children": {"View": {
            "RectTransform": {"sizeDelta": 1000}, "Image": {}, "ScrollView": {"content": "Content", "vertical": false},
            "children": {"Content": {"RectTransform": {"sizeDelta": [3000, 1000]},
                                     "children": {"Item": {"template": "templates/Counted"}}}}}}})");
        return Find<ScrollView>("View");
    }
};

TEST_F(PointerTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOnItself) {
    Build(R"({"Canvas": {}, "children": {"Go": {"template": "templates/Counted"}}})");
    const auto& face = Find<RectTransform>("Face");
    const float restingHeight = face.AnchoredPosition().y;

    Press(Middle);
    EXPECT_LT(face.AnchoredPosition().y, restingHeight);
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUI());
    EXPECT_TRUE(Input::Instance().FirstTouch());
    // Leaving the button before the release gives up the click. The cancelled press below is the
    // second way out, and one check of zero covers both.
    MoveTo({10, 10});
    Release();
    EXPECT_EQ(face.AnchoredPosition().y, restingHeight);

    Press(Middle);
    Input::Instance().Cancel();
    Step();
    EXPECT_EQ(Clicks("Go"), 0);

    Press(Middle);
    // A finger that wanders 60 pixels but stays on the button still clicks.
    MoveTo(Middle + Vec2(60, 0));
    Release();
    EXPECT_EQ(Clicks("Go"), 1);
}

TEST_F(PointerTest, ACopyOfAButtonCallsItsOwnListenersAndMayDestroyItself) {
    SceneObject& canvas = Build(R"({"Canvas": {}, "children": {"Go": {"template": "templates/Counted"}}})");
    int heardByOriginal = 0;
    Find<Button>("Go").onClick.Subscribe([&] { ++heardByOriginal; });
    const Ref<SceneObject> copy = Instantiate(Find("Go"), {.parent = canvas});

    TapOn(*copy);
    EXPECT_EQ(copy->GetComponent<Tally>()->count, 1);
    // The relative path "." finds the copy's own Tally, and the listener subscribed in code stays
    // with the original.
    EXPECT_EQ(Clicks("Go") + heardByOriginal, 0);

    // The copy lies over the original. The first tap destroys it from within its own click, and
    // the second then reaches the original.
    copy->GetComponent<Button>()->onClick.Subscribe([copy] { Destroy(copy); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(Clicks("Go"), 1);
}

TEST_F(PointerTest, TheTopmostGraphicThatTakesHitsGetsTheTouch) {
    Build(
        R"({"name": "High", "Canvas": {"sortingOrder": 1}, "children": {"Cover": {"Image": {"color": "#00000000"}}}})");
    Build(R"({"Canvas": {}, "children": {
        "First": {"Image": {}},
        "Second": {"Image": {}, "children": {"Child": {"Image": {}}, "Trim": {"Image": {"raycastTarget": false}}}}}})");

    EXPECT_EQ(HitAt(Middle), "Cover");
    EXPECT_FALSE(CanTap("Child"));
    Find<Canvas>("High").SetEnabled(false);
    // Trim is drawn later than Child but is no raycast target, so the hit passes through it.
    EXPECT_EQ(HitAt(Middle), "Child");
    Find<Image>("Child").SetEnabled(false);
    EXPECT_EQ(HitAt(Middle), "Second");
    Find("Second").SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt(Middle), "First");

    EXPECT_EQ(HitAt(Middle + Vec2(30, 0)), "");
    Find("First").SetLocalEulerAngles({0, 0, 45});
    // The side reaches 25 pixels from the centre, but after the turn a corner reaches 25 * √2 = 35
    // and covers the point at 30.
    EXPECT_EQ(HitAt(Middle + Vec2(30, 0)), "First");
}

TEST_F(PointerTest, AGroupSwallowsTouchesOrLetsThemThrough) {
    Build(R"({"Canvas": {}, "children": {
        "Below": {"template": "templates/Counted"},
        "Group": {"RectTransform": {}, "CanvasGroup": {"interactable": false},
                  "children": {"Above": {"template": "templates/Counted"}}}}})");

    Tap(Middle);
    // Above does not react, yet it still blocks the button beneath it.
    EXPECT_EQ(Clicks("Below") + Clicks("Above"), 0);
    Find<CanvasGroup>("Group").SetBlocksRaycasts(false);
    Tap(Middle);
    EXPECT_EQ(Clicks("Below"), 1);
}

TEST_F(PointerTest, WhatAMaskCutsAwayCannotBeTouched) {
    Build(R"({"Canvas": {}, "children": {"Window": {"RectTransform": {"sizeDelta": 200}, "Mask": {"cornerRadius": 100},
        "children": {"Wide": {"RectTransform": {"sizeDelta": 800}, "Image": {}}}}}})");

    // The corner radius of half the side makes the mask a circle of 50 pixels. The point (45, 45)
    // is inside the square but 64 pixels from the centre.
    EXPECT_EQ(HitAt(Middle + Vec2(45, 0)), "Wide");
    EXPECT_EQ(HitAt(Middle + Vec2(55, 0)), "");
    EXPECT_EQ(HitAt(Middle + Vec2(45, 45)), "");
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndTheContentGlidesOn) {
    ScrollView& view = BuildScrollView();
    TapOn("Item");
    EXPECT_EQ(Clicks("Item"), 1);

    Press(Middle);
    MoveTo(Middle + Vec2(-100, 30), 20);
    // 100 pixels are 200 units. The 30 pixels upwards are lost because the view does not scroll
    // vertically.
    EXPECT_EQ(view.Content()->AnchoredPosition(), Vec2(-200, 0));
    EXPECT_NEAR(view.Velocity().x, -600, 10);
    Release();
    RunFor(4);

    // Still the one click from the tap: the drag began on the item and did not count as another.
    EXPECT_EQ(Clicks("Item"), 1);
    EXPECT_LT(view.Content()->AnchoredPosition().x, -350);
    EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(PointerTest, ContentDraggedBeyondItsEndSpringsBack) {
    ScrollView& view = BuildScrollView();
    view.SetNormalizedPosition({1, 0.9f});
    // Position 1 is the right-hand end, 1000 units from the centre. The 0.9 has no effect, as
    // there is no height to scroll.
    EXPECT_EQ(view.Content()->AnchoredPosition(), Vec2(-1000, 0));

    Press(Middle);
    MoveTo(Middle - Vec2(200, 0), 5);
    EXPECT_GT(view.NormalizedPosition().x, 1);
    Release();
    RunFor(1.5);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().x, 1);
}

} // namespace

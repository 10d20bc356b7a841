/*
 * Pins down, frame by frame, when interface parts change and when they report that they are done.
 * Put builds one part on a canvas; a test then starts a tween, a tap or a burst, steps a counted
 * number of frames and reads the part back. Callbacks that should run share the counter behind
 * Count(), while those that must not run add a failure. CoinsTest adds a coin burst with its
 * counter to the same fixture.
 */
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Common/MoneyManager.h"
#include "framework/Effect/GetCoinEffect.h"
#include "framework/Effect/KagayakiEffect.h"
#include "framework/ui/Parts/ButtonParts.h"
#include "framework/ui/Parts/GaugeParts.h"
#include "framework/ui/Texts/CurrentCoinText.h"
#include "framework/ui/Texts/FadeInText.h"
#include "framework/ui/Texts/FrashingText.h"
#include "framework/ui/Texts/Message.h"
#include "tests/support/FrameworkTest.h"

#include <fmt/core.h>

namespace {

using namespace Velmora;
using Engine::Vec2;
using Engine::Vec3;

/// Four frames, with room for rounding.
constexpr float FourFrames = 3.999f / 60;

class PartsTest : public FrameworkTest {
protected:
    /// Puts an element named "Part" on a canvas, and runs a frame so that frames have a length.
    template <class T>
    T& Put(std::string_view json) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the part's JSON,
        // which has to be a whole object.
        Build(fmt::format(R"({{ "Canvas": {{}}, "children": {{ "Part": {} }} }})", json));
        Step();
        return Find<T>("Part");
    }

    Callback Count() {
        return [this] { ++calls; };
    }

    std::size_t Pulses() { return JournalEntries("vibration", "vibrate").size(); }

    int calls = 0;
};

TEST_F(PartsTest, ATweenStepsInsideTheCallAndFinishesTheFrameAfterItsLastValue) {
    auto& part = Put<GuiParts>(R"({ "GuiParts": {} })");
    // The first step is taken within the call, so a quarter of the way, 25, is covered at once,
    // and three more frames reach 100. The slightly short duration makes sure that the fourth step
    // is the last despite rounding.
    part.MovePosition({100, 0}, FourFrames, Count());
    EXPECT_NEAR(part.MyAnchoredPos().x, 25, 0.1);
    Step(3);
    EXPECT_EQ(part.MyAnchoredPos().x, 100);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(PartsTest, ATweenOfNoLengthEndsEvenWhileTimeStandsStill) {
    auto& part = Put<GuiParts>(R"({ "GuiParts": {}, "CanvasGroup": {} })");
    // Frames now have no length, so a tween that waited for time to pass would never end.
    Engine::Time::SetScale(0);
    Step();
    part.Rotate(90.f, 0.f, Count());
    part.ChangeCanvasAlpha(1, 0.25f, 0, Count());
    part.MovePosition({5, 0}, 0, Count());
    // The end values are in place before another frame runs; the callbacks need that frame.
    EXPECT_THAT(part.Owner().LocalEulerAngles(), IsNear({0, 0, 90}, 0.01f));
    EXPECT_EQ(Find<Engine::CanvasGroup>("Part").Alpha(), 0.25f);
    EXPECT_EQ(part.MyAnchoredPos(), Vec2(5, 0));
    Step();
    EXPECT_EQ(calls, 3);
}

TEST_F(PartsTest, ATweenReplacesOnlyItsOwnKindAndNeverOvershoots) {
    auto& part = Put<GuiParts>(R"({ "rotation": [10, 20, 30], "GuiParts": { "scaleCurve": "overshoot" } })");
    part.MovePosition({100, 0}, 0.2f, [] { ADD_FAILURE(); });
    part.ChangeScale(Vec3(2), 0.5f, Count());
    part.Rotate(90.f, 0.3f, Count());
    // This takes the place of MovePosition, whose callback must not run. Scale and rotation are
    // other kinds and go on, which makes three callbacks in all.
    part.MoveWorldPosition({}, {40, 50}, 0.3f, Count());
    // Forty frames are about 0.67 s, enough for the longest tween of 0.5 s. The scale is checked
    // on each of them, because its curve could carry it past 2 on the way.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_LE(part.LocalScale().x, 2);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(part.MyWorldPos(), IsNear({40, 50, 0}, 0.01f));
    // Rotate turns z alone and leaves the 10 and 20 as they were.
    EXPECT_THAT(part.Owner().LocalEulerAngles(), IsNear({10, 20, 90}, 0.01f));
}

TEST_F(PartsTest, StoppingAllTweensSparesTheFadeButDeactivatingDoesNot) {
    auto& part = Put<GuiParts>(R"({ "GuiParts": {}, "CanvasGroup": {} })");
    part.MovePosition({100, 0}, 0.1f, Count());
    part.ChangeCanvasAlpha(1, 0, 0.1f, Count());
    part.StopAllTweens();
    RunFor(0.2);
    // The one call is the fade's; the stopped move never reports.
    EXPECT_EQ(calls, 1);
    part.ChangeCanvasAlpha(0, 1, 0.1f, Count());
    part.Deactivate();
    // Coming back does not resume the fade that deactivating cut short, so the count stays at 1.
    part.Activate();
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(PartsTest, AButtonDipsForAnEighthOfASecondAndFiresOnTheNextFrame) {
    auto& button = Put<ButtonParts>(R"({ "template": "templates/ui/PartsButton" })");
    button.ResistEvent(Count());
    Press({270, 480});
    Release();
    // The pulse comes with the tap, well before the callback.
    EXPECT_EQ(Pulses(), 1U);
    Step(2);
    EXPECT_LT(Find<ImageParts>("Face").MyAnchoredPos().y, 0);
    Step(5); // With the frame of the tap, the eight that cover 0.125 s.
    EXPECT_EQ(calls, 0);
    // At 60 frames a second 0.125 s is 7.5 frames, so the dip needs eight and the callback comes
    // on the ninth.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(Find<ImageParts>("Face").MyAnchoredPos().y, 7, 0.01);
}

TEST_F(PartsTest, AOnceOnlyButtonWaitsToBeEnabledAndAHiddenOneTakesNoTaps) {
    auto& button = Put<ButtonParts>(R"({
        "template": "templates/ui/PartsButton",
        "ButtonParts": { "isOnlyOnce": true, "useAniamtion": false, "useHaptic": false }
    })");
    button.ResistEvent(Count());
    TapOn("Part");
    // Without the animation there is no dip to wait for.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Pulses(), 0U);
    EXPECT_FALSE(CanTap("Part"));
    button.Enable();
    EXPECT_TRUE(CanTap("Part"));
    button.Hide();
    EXPECT_FALSE(CanTap("Part"));
}

TEST_F(PartsTest, AGaugeFillsNoFurtherThanFullAndIgnoresWhereItAlreadyIs) {
    auto& gauge = Put<GaugeParts>(R"({
        "Image": {}, "GaugeParts": { "fillArea": "Bar", "progressText": "Percent" },
        "children": { "Bar": { "Image": {}, "ImageParts": {} }, "Percent": { "Text": {}, "TextParts": {} } }
    })");
    gauge.ResetFillAmount();
    gauge.UpdateFillAmount(1.4f, FourFrames, Count());
    // The target is cut to 1 before the tween starts: a quarter of 1 is 25%, whereas a quarter of
    // 1.4 would show 35%.
    EXPECT_EQ(Find<Engine::Text>("Percent").MyText(), "25%");
    Step(4);
    EXPECT_TRUE(gauge.IsFilled());
    EXPECT_EQ(Find<Engine::Text>("Percent").MyText(), "100%");
    // The gauge is already full, so this call starts nothing and its callback never runs.
    gauge.UpdateFillAmount(1, 0.1f, Count());
    RunFor(0.3);
    EXPECT_EQ(calls, 1);
}

TEST_F(PartsTest, AMessageRisesIntoPlaceAsItFadesAndThenHides) {
    auto& message = Put<Message>(R"({ "RectTransform": { "anchoredPosition": [0, 200] }, "Text": {}, "Message": {} })");
    message.Display("first", 1);
    Step(30);
    // The second message interrupts the first halfway and must start afresh. It rises 150 to its
    // place at 200, so after one frame of four it stands at 200 - 112.5 = 87.5, and its alpha has
    // gone from 1 to 0.75.
    message.Display("second", FourFrames);
    EXPECT_NEAR(message.MyLocalPos().y, 200 - 150 * 0.75, 0.1);
    EXPECT_NEAR(message.MyText().MyColor().a, 0.75, 0.01);
    Step(3);
    EXPECT_NEAR(message.MyLocalPos().y, 200, 0.01);
    EXPECT_TRUE(message.MyText().IsEnabled());
    Step();
    EXPECT_FALSE(message.MyText().IsEnabled());
}

TEST_F(PartsTest, TextsFadeInAndBlinkFromTheirActivation) {
    auto& blinking = Put<FrashingText>(R"({
        "Text": {}, "FrashingText": { "frashDuration": 0.5 },
        "children": { "Fading": { "Text": {}, "FadeInText": {} } }
    })");
    const auto alpha = [](std::string_view name) { return Find<Engine::Text>(name).MyColor().a; };
    blinking.Activate();
    Find<FadeInText>("Fading").Activate();
    EXPECT_LT(alpha("Fading"), 0.05);
    for (int blink = 0; blink < 2; ++blink) {
        // The comparisons are exact, so the blink has to land on 0 and 1 rather than pass close
        // by.
        EXPECT_TRUE(RunUntil([&] { return alpha("Part") == 0; }, 0.7));
        EXPECT_TRUE(RunUntil([&] { return alpha("Part") == 1; }, 0.6));
    }
    EXPECT_EQ(alpha("Fading"), 1);
}

TEST_F(PartsTest, TheShineCrossesItsPartAndCanBeCalledBack) {
    auto& effect = Put<KagayakiEffect>(
        R"({ "KagayakiEffect": { "kagayakiRectTrans": "Shine" }, "children": { "Shine": { "RectTransform": {} } } })");
    const auto& shine = Find<Engine::RectTransform>("Shine");
    effect.ShowKagayaki({400, 50}, 0.5f, 0);
    // The width is the given 400 times 0.5; the height is kept.
    EXPECT_EQ(effect.MyRect().Size(), Vec2(200, 50));
    EXPECT_FLOAT_EQ(shine.AnchorMax().x, 1.7f);
    effect.ShowKagayaki(1);
    effect.ResetPos();
    // These frames would carry the shine along if ResetPos had not stopped the sweep.
    Step(5);
    EXPECT_EQ(shine.AnchorMin(), Vec2(-0.5f, 0.5f));
}

class CoinsTest : public PartsTest {
protected:
    GetCoinEffect& PutBurst() {
        return Put<GetCoinEffect>(R"({
            "template": "templates/ui/CoinBurst", "GetCoinEffect": { "gatherPoint": "Counter" },
            "children": {
                "Counter": { "RectTransform": { "anchoredPosition": [400, 800] }, "Text": {}, "CurrentCoinText": {} }
            }
        })");
    }

    static Spawner::Objects Coins() { return Find<Spawner>("Part").GetCurrentActiveObjList(); }
};

TEST_F(CoinsTest, CoinsBurstFlyToTheCounterAndAreUsedAgain) {
    GetCoinEffect& burst = PutBurst();
    burst.PlayEffect({0, -300, 0}, 10);
    // The list is kept because the spawner's own list of active coins empties as they arrive.
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 10U);
    RunFor(0.45);
    float farthest = 0;
    for (const auto& coin : coins) {
        farthest = std::max(farthest, glm::distance(coin->LocalPosition(), Vec3(0, -300, 0)));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(100), testing::Le(250)));

    ASSERT_TRUE(RunUntil([] { return Coins().empty(); }, 0.6));
    for (const auto& coin : coins) {
        // Coins that were put away still hold their last position, which has to be the counter's.
        EXPECT_THAT(coin->Position(), IsNear(Find("Counter").Position(), 0.01f));
    }
    EXPECT_EQ(Pulses(), 10U);

    burst.PlayEffect(10);
    // The same objects in the same order show that the second burst takes its coins from the pool.
    EXPECT_EQ(Coins(), coins);
    burst.Clean();
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinsTest, TheCounterFollowsTheWallet) {
    // The money is earned before the counter exists, so the counter has to read the balance when
    // it is set up.
    MoneyManager::Instance().Earn(1200);
    PutBurst();
    EXPECT_EQ(Find<Engine::Text>("Counter").MyText(), "1200");
    MoneyManager::Instance().SpendMoney(250);
    // No frame runs after the spending, so the text changes within the call: 1200 - 250 = 950.
    EXPECT_EQ(Find<Engine::Text>("Counter").MyText(), "950");
}

} // namespace

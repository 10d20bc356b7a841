/*
 * Checks the scene: transforms and parenting, the order of hooks, destruction, loading, and events
 * tied to objects that may die. The tests build objects from JSON or with MakeProbe, let reactions
 * interfere from inside the hooks, and read the outcome from the diary, from references that turn
 * empty and from the logged errors.
 */
#include "engine/core/Event.h"
#include "engine/core/scene/Template.h"
#include "tests/engine/core/Probe.h"

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::SizeIs;

namespace {

using SceneTest = ProbeTest;

TEST_F(SceneTest, EulerAnglesTurnAboutZThenXThenY) {
    SceneObject& object = Scene::Instance().Create("Object");
    object.SetEulerAngles({0, 90, 90});
    EXPECT_THAT(object.Up(), IsNear(Axis::Z));
    EXPECT_THAT(object.Forward(), IsNear(Axis::X));
    // Only the order Z, X, Y gives this. Forward is Z: the turn about Z leaves it, -90 about X
    // takes it to Y, and the turn about Y leaves it there. With X before Z it would end at Z.
    object.SetEulerAngles({-90, 90, 90});
    EXPECT_THAT(object.Up(), IsNear(Axis::Z));
    EXPECT_THAT(object.Forward(), IsNear(Axis::Y));

    // ToEuler answers within 0 to 360, so -20 comes back as 340 and -70 as 290.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -70})), IsNear({340, 200, 290}, 0.01f));
    // At a pitch of 90 degrees the Y and Z angles turn about the same line and are not unique, so
    // the rotations are compared by what they do to an axis.
    const Quat lookingDown = FromEuler({90, 40, 10});
    EXPECT_THAT(FromEuler(ToEuler(lookingDown)) * Axis::X, IsNear(lookingDown * Axis::X));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    Build(R"({"children": {"Arm": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
                           "Hand": {"position": [4, 0, 0], "rotation": [30, 0, 0]}}})");
    SceneObject& hand = Find("Hand");
    hand.SetParent(Find("Arm"));
    EXPECT_THAT(hand.Position(), IsNear({4, 0, 0}));
    EXPECT_THAT(hand.EulerAngles(), IsNear({30, 0, 0}, 0.01f));
    EXPECT_THAT(hand.WorldScale(), IsNear({1, 1, 1}));
    // The arm moves by 1 along the world's Z and the hand follows by the same 1; the arm's turn
    // and its scale of 2 do not enter into it.
    Find("Arm").SetPosition({1, 2, 4});
    EXPECT_THAT(hand.Position(), IsNear({4, 0, 1}));

    Find("Arm").SetParent(hand);
    hand.SetPosition(Vec3{std::nanf("")});
    // Both calls are refused and logged: the first would put the arm below its own child, the
    // second would store a position that is not a number.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("below it"), HasSubstr("Arm/Hand")));
    EXPECT_THAT(hand.Position(), IsNear({4, 0, 1}));
}

TEST_F(SceneTest, CreationGoesParentsFirstWithEveryFieldSetAndWaitsForActivation) {
    // D is created after A, yet its weight is already 7 instead of the default 1.
    When("A.create", [](Probe& probe) { EXPECT_EQ(probe.partner->weight, 7); });
    const SceneObject& top = Build(R"({"name": "A", "Probe": {"partner": "D"}, "children": {
        "B": {"Probe": {}, "children": {"C": {"Probe": {}}}},
        "Off": {"active": false, "Probe": {}},
        "D": {"Probe": {"weight": 7, "enabled": false}}}})");
    EXPECT_EQ(TakeDiary(), "A.create B.create C.create D.create");

    Destroy(Find("B"));
    top.FindChild("Off")->SetActive(true);
    Step();
    // B and C die before their first frame and so never start. D is disabled and gets no hook
    // after create, and Off is created only once it is activated. Each stage runs through all the
    // objects before the next begins.
    EXPECT_EQ(TakeDiary(), "B.destroy C.destroy Off.create A.start Off.start "
                           "A.fixed Off.fixed A.update Off.update A.late Off.late");
}

TEST_F(SceneTest, ASearchRightAfterADestroyFindsOnlyTheNewObject) {
    const Ref<Probe> old = MakeProbe("Pool");
    // Even inside its own destroy hook the component can no longer be found.
    When("Pool.destroy", [](Probe&) { EXPECT_FALSE(Scene::Instance().FindComponent<Probe>(Search::All)); });
    Destroy(old->Owner());
    const Ref<Probe> fresh = MakeProbe("Pool");

    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Instance().FindComponent<Probe>(), fresh);
    EXPECT_EQ(&Find("Pool"), &fresh->Owner());
    EXPECT_THROW(old->Note("anything"), std::logic_error);
}

TEST_F(SceneTest, HooksMayDestroyAnythingAndLeaveNothingBehind) {
    Build(R"({"name": "A", "Probe": {}, "children": {"B": {"Probe": {}}, "C": {"Probe": {}}}})");
    const int others = Scene::Instance().ObjectCount() - 6;
    When("B.update", [](Probe& probe) { Destroy(probe.Owner()); });
    When("B.destroy", [](Probe& probe) {
        // A child made below an object that is being destroyed has to go with it, or the count at
        // the end would be too high.
        Scene::Instance().Create("Late", probe.Owner());
        Destroy(probe.Owner().Parent());
    });
    Step(2);
    // C.update is missing in the last frame: destroying B takes A and C along before C has its
    // turn.
    EXPECT_THAT(TakeDiary(), EndsWith("A.update B.update B.destroy A.destroy C.destroy"));
    EXPECT_EQ(Scene::Instance().ObjectCount(), others);
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedWithTheNameAndTheFrameGoesOn) {
    MakeProbe("Faulty");
    MakeProbe("Sound");
    When("Faulty.update", [](Probe& probe) { probe.partner->Note("never"); });
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Faulty"), HasSubstr("empty reference to a Probe"))));
    EXPECT_THAT(TakeDiary(), EndsWith("Sound.update Faulty.late Sound.late"));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToBeKept) {
    WriteAsset("scenes/Room", R"({"children": {"First": {"Probe": {"partner": "Last"}}, "Last": {"Probe": {}}}})");
    WriteAsset("scenes/Broken", R"({"children": {"First": {"Nothing": {}}}})");
    Scene& scene = Scene::Instance();
    When("First.create", [](Probe& probe) { EXPECT_EQ(probe.partner.Get(), &Find<Probe>("Last")); });
    scene.Load("scenes/Room");
    scene.KeepAcrossLoads(MakeProbe("Kept").Owner());
    TakeDiary();

    // The diary below holds one destroy for each probe, so the failed load left the room and its
    // name as they were.
    EXPECT_THROW(scene.Load("scenes/Broken"), DataError);
    scene.Load(scene.Name());
    EXPECT_EQ(TakeDiary(), "First.destroy Last.destroy First.create Last.create");
    EXPECT_THAT(scene.Roots(), SizeIs(3));
}

TEST_F(SceneTest, AnEventSurvivesDeadSubscribersAndHandlersThatChangeIt) {
    auto event = std::make_unique<Event<int>>();
    std::string heard;
    Probe& dead = MakeProbe("Dead");
    Probe& doomed = MakeProbe("Doomed");
    // Declared before the handler that captures it, and filled in once that subscription is made.
    Subscription dropped{};
    event->Subscribe(dead, [&](int) { heard += "dead "; });
    event->Subscribe([&](int round) {
        heard += "first ";
        if (round == 1) {
            event->Unsubscribe(dropped);
            event->Subscribe([&](int) { heard += "new "; });
            Destroy(doomed.Owner());
            throw std::runtime_error("clumsy");
        }
        // The event is destroyed by its own handler, yet the handlers that remain in this round
        // are still called.
        event.reset();
    });
    dropped = event->Subscribe([&](int) { heard += "dropped "; });
    event->Subscribe(doomed, [&](int) { heard += "doomed "; });
    event->Subscribe([&](int) { heard += "last "; });
    const auto lateAnswer = Tied(dead, [&] { heard += "answer "; });
    Destroy(dead.Owner());

    // Round 1 skips Dead, runs "first", passes over the dropped and the doomed handler, and
    // reaches "last" in spite of the exception. The handler added meanwhile is heard only from
    // round 2.
    event->Raise(1);
    event->Raise(2);
    lateAnswer();
    EXPECT_EQ(heard, "first last first last new ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clumsy")));
}

} // namespace

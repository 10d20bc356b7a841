/*
 * Checks how ObjectPutter hands out pooled copies of a template, and how map objects, world texts
 * and effects behave over time. The pool tests write a template and a one-row table as assets,
 * which PutObject draws on by spawner and object type. The others build an object from JSON and
 * run simulated frames, so that both a value and the moment of its callback can be checked.
 */
#include "framework/Spawner/ObjectPutter.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/LevelDesign/WorldText.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using testing::ElementsAre;

class ObjectPutterTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        WriteAsset("templates/Ball", R"({ "active": false, "MapObject": {} })");
        WriteAsset("Spawner/SpawnerTable_MapObject",
                   R"({ "infoList": [{ "type": "ColorBall", "template": "templates/Ball" }] })");
        HideAsset("Spawner/SpawnerTable_Effect");
    }

    static ObjectPutter& Putter() { return ObjectPutter::Instance(); }
    static Engine::Ref<Engine::SceneObject> PutBall(bool isDisposable = false) {
        return Putter().PutObject(SpawnerType::MapObject, ObjectType::ColorBall, isDisposable);
    }
};

TEST_F(ObjectPutterTest, APoolReusesWhatWasRemovedButNeverAThrowAway) {
    const auto throwAway = PutBall(true);
    const auto first = PutBall();
    const auto second = PutBall();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Path(), "LevelDesign/ObjectPutter/BallSpawner/Ball");
    EXPECT_EQ(first->GetComponent<MapObject>()->MyObjectType(), ObjectType::ColorBall);
    // The throw-away is active too, yet stays out of the count.
    EXPECT_EQ(Putter().CountAllCurrentActiveObj(SpawnerType::MapObject), 2);

    Putter().RemoveAllOnSpawnerType(SpawnerType::MapObject);
    EXPECT_TRUE(throwAway->IsActive());
    EXPECT_FALSE(first->IsActive());
    // Removal switches off the scene object, while the component's own flag stays on.
    EXPECT_TRUE(first->GetComponent<MapObject>()->IsActive());
    // Once idle, the throw-away would be a candidate for the next put if the pool knew of it.
    throwAway->SetActive(false);
    EXPECT_EQ(PutBall(), first);
    EXPECT_TRUE(first->IsActive());
}

TEST_F(ObjectPutterTest, APoolForgetsACopyThatWasDestroyed) {
    Engine::Destroy(PutBall());
    // The destroyed copy came from this spawner, so RemoveAll has to get past an object that no
    // longer exists.
    Putter().GetSpawner(ObjectType::ColorBall)->RemoveAll();
    EXPECT_TRUE(PutBall());
    EXPECT_EQ(Putter().CountAllCurrentActiveObj(SpawnerType::MapObject), 1);
}

TEST_F(ObjectPutterTest, AMissingTableOrRowGivesNothing) {
    EXPECT_FALSE(Putter().PutObject(SpawnerType::Effect, ObjectType::BloodEffect));
    EXPECT_FALSE(Putter().GetAllCurrentActiveObjs(SpawnerType::Effect));
    EXPECT_FALSE(Putter().PutObject(SpawnerType::MapObject, ObjectType::BearModel));
    // The one error comes from the missing row; the missing table is passed over in silence.
    EXPECT_THAT(TakeErrors(), ElementsAre("error. has't BearModel in SpawnerTable_MapObject"));
}

using MapObjectTest = FrameworkTest;

TEST_F(MapObjectTest, TweensOfOneKindReplaceEachOtherAndTurnTheShortWayFromAHighAngle) {
    MapObject& object = *Build(R"({ "rotation": [0, 330, 0], "MapObject": {} })").GetComponent<MapObject>();
    Step();
    int finished = 0;
    object.MoveWorldPos({9, 0, 0}, 0.1f, [] { ADD_FAILURE(); });
    // A length of 0 puts the object in place within the call but leaves the callback to a later
    // frame.
    object.MoveLocalPos({0, 0, 2}, 0, [&] { ++finished; });
    EXPECT_THAT(object.MyWorldPos(), IsNear({0, 0, 2}));
    object.UpdateLocalRotation({0, 90, 0}, 1);
    EXPECT_EQ(finished, 0);
    // The call took the first step, so this makes 30 frames, or 0.5 s. From 330, which is -30, to
    // 90 is 120 degrees the short way, and half of that ends at 30; the long way would give 210.
    Step(29);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(object.MyLocalRotation(), IsNear({0, 30, 0}, 0.1f));

    // The turn to 90 degrees has half a second left and would outlast this one if it were not
    // replaced.
    object.Looking(Build(R"({ "position": [-5, 0, 2] })"), 0.2f);
    RunFor(1);
    EXPECT_THAT(object.MyForward(), IsNear({-1, 0, 0}));
}

TEST_F(MapObjectTest, AWorldTextCanStartHiddenAndFade) {
    auto& text = *Build(R"({ "TextMesh": {}, "WorldText": { "hideOnCreate": true } })").GetComponent<WorldText>();
    EXPECT_FALSE(text.GetComponent<Engine::TextMesh>()->IsEnabled());
    text.ChangeColor(Engine::Color::Clear(), 0.2f);
    RunFor(0.3);
    EXPECT_EQ(text.MyColor(), Engine::Color::Clear());
}

TEST_F(MapObjectTest, AnEffectEmitsACountOrPlaysAndTellsWhenItIsOver) {
    auto& effect = *Build(R"({ "ParticleSystem": { "rate": 20, "duration": 0.2, "life": 0.5 }, "BaseEffect": {} })")
                        .GetComponent<BaseEffect>();
    effect.PlayEffect({1, 2, 3}, 5);
    EXPECT_THAT(effect.Owner().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(effect.MyEffect()->ParticleCount(), 5);
    EXPECT_FALSE(effect.MyEffect()->IsEmitting());
    effect.Clear();

    bool isOver = false;
    effect.Play([] { ADD_FAILURE(); });
    effect.Play([&] { isOver = true; });
    // Emission ends at 0.2 s, but particles live for 0.5 s, so the effect is not over yet.
    RunFor(0.3);
    EXPECT_FALSE(isOver);
    EXPECT_TRUE(RunUntil([&] { return isOver; }, 2));
}

} // namespace

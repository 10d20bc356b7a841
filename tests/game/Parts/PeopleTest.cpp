/*
 * Plays small JSON stages and checks what becomes of the people in them as they fall, drown, are
 * stung or are rescued. Several tests share Place, which starts a stage and hands back the spawned
 * character; the test then calls methods on it directly and lets time run before it checks. The
 * first test needs no stage and instantiates the models themselves. Assets and settings that a
 * test changes are written before the stage starts.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/text/TextMesh.h"
#include "framework/Skin/SkinDataManager.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/BubbleEffect.h"
#include "game/Parts/Characters/CharactorModel.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Fire/Bomb.h"
#include "game/Parts/Fire/FirePoint.h"
#include "game/Parts/Treasure/ChestBox.h"
#include "game/Parts/Treasure/Peg.h"
#include "game/Parts/World.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

class PeopleTest : public GameTest {
protected:
    /// Plays a stage with one person in a helmet, and a second under a weight so that one rescue does not clear it.
    PlayerCharactor& Place(std::string_view situation, Vec2 place, bool isRight = false) {
        // fmt turns a doubled brace into a single one and fills the plain pairs in order. The
        // stage is played in the x-z plane, so place.y becomes the third coordinate: {1, -2} gives
        // [1, 0, -2]. A bool prints as true or false, which is valid JSON as it stands.
        PlayStage(fmt::format(R"({{ "BaseStage": {{}}, "children": {{
            "Person": {{ "template": "templates/people/Person", "position": [{}, 0, {}],
                         "HumanPoint": {{ "rescueSituation": "{}", "hasHelmet": true, "isRight": {} }} }},
            "Other": {{ "template": "templates/people/Person", "position": [-1.5, 0, -3] }},
            "Plug": {{ "position": [0, 0, 3], "RigidBody": {{ "useGravity": false }} }}
        }} }})",
                              place.x, place.y, situation, isRight));
        // Dereferenced without a check, so the spawner tables must hold the human's model; with an
        // empty table MyHuman gives null.
        return *Find<HumanPoint>("Person").MyHuman();
    }
};

TEST_F(PeopleTest, EverySkinActsEveryStateWithinItsShareOfTriangles) {
    constexpr std::size_t MostTriangles = 9000;
    Launch();
    for (const SkinGroup group : {SkinGroup::Character, SkinGroup::SpecialCharacter}) {
        for (const SkinInfo& skin : SkinDataManager::Instance().GetTable(group).SkinList()) {
            const Ref<CharactorModel> model = skin.skins.front().Instantiate()->GetComponent<CharactorModel>();
            SCOPED_TRACE(model->Name());
            for (const bool isMirrored : {false, true}) {
                model->Lay(isMirrored);
                model->BeCheering(isMirrored);
            }
            // This list takes no argument and the next one a float, hence two loops. No frame
            // passes between the calls; the single Step below runs on whatever they left set.
            for (const auto act :
                 {&CharactorModel::Hang, &CharactorModel::BeCaught, &CharactorModel::BeTargeted,
                  &CharactorModel::Drowning, &CharactorModel::DrowningInSurface, &CharactorModel::BeFunnyOnSurface}) {
                std::invoke(act, *model);
            }
            for (const auto act :
                 {&CharactorModel::StandUp, &CharactorModel::HandsUp, &CharactorModel::Knockdown,
                  &CharactorModel::BeFunny, &CharactorModel::BePainFullFace, &CharactorModel::BeSmileFace}) {
                std::invoke(act, *model, 0.f);
            }
            for (const int dance : {0, 1, 2}) {
                model->PlayDance(dance);
            }
            Step();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());

            std::size_t triangles = 0;
            for (const Ref<MeshRenderer>& renderer : model->GetComponentsBelow<MeshRenderer>()) {
                for (const Mesh::Part& part : renderer->MyMesh()->Parts()) {
                    // Three indices make a triangle, so 27000 indices over the whole model are
                    // exactly the 9000 still allowed.
                    triangles += part.geometry.indices.size() / 3;
                }
            }
            EXPECT_LE(triangles, MostTriangles);
            Destroy(model->Owner());
        }
    }
}

TEST_F(PeopleTest, LandingOnTheVeryEdgeOfAPlatformIsARescue) {
    PlayStage(R"({"BaseStage": {}, "children": {
        "Person": {"template": "templates/people/Person", "position": [1.12, 0, 1], "HumanPoint": {"rescueSituation": "Air"}},
        "Platform": {"template": "templates/scenery/Platform", "Slab": {"size": [2, 0.4]}}}})");
    EXPECT_TRUE(RunUntil([] { return CurrentStage()->IsLevelClear(); }));
    // A height above 0 means that they stand on the platform; a clear earned by dropping past its
    // edge to the floor would fail here.
    EXPECT_GT(Find<HumanPoint>("Person").MyHuman()->Owner().Position().z, 0);
}

TEST_F(PeopleTest, LandingTwiceCountsOnceAndTheHookRidesAlong) {
    PlayerCharactor& person = Place("Air", {1, -1}, true);
    ASSERT_TRUE(RunUntil([&] { return person.MyState() == PlayerCharactor::State::Rescued; }));
    // Reports a second landing by hand. Were it counted, the two rescues would clear the stage and
    // IsPlayable below would fail.
    person.OnLandGround();
    person.GetComponent<RigidBody>()->SetVelocity({2, 0, 3});
    RunFor(3);

    EXPECT_TRUE(CurrentStage()->IsPlayable());
    EXPECT_GT(person.Owner().Position().x, 1.5f);
    EXPECT_LT(glm::distance(Find("Hook").Position(), Find("Ring").Position()), 0.15f);
}

TEST_F(PeopleTest, SomebodySafeStaysPutWhenAPlugCatchesTheirHook) {
    PlayerCharactor& person = Place("Air", {1, -2});
    RunFor(2);
    ConnectPoint& hook = Find<ConnectPoint>("Hook");
    hook.Connect(Find<RigidBody>("Plug"));
    RunFor(2);
    hook.DisConnect();
    person.PlayDance(2);
    RunFor(5);

    // Still where they came down under x = 1: neither the plug's hold on the hook nor the dance
    // after it may shift them by 0.05.
    EXPECT_LT(glm::distance(person.Owner().Position(), Vec3{1, 0, World::FloorTop}), 0.05f);
}

TEST_F(PeopleTest, AHelmetDoesNotPullASwimmerUnder) {
    const PlayerCharactor& person = Place("DrowningInSurface", {1, 0});
    RunFor(5);
    EXPECT_NEAR(person.Owner().Position().z, 0, 0.01f);
}

TEST_F(PeopleTest, GoingUnderAgainReusesTheBubbles) {
    PlayerCharactor& person = Place("Drowning", {1, 2});
    // The situation has already put them under, so this call is a repeat, and the one after
    // EmergeFromWater is a second dive. An effect added per call would make the count below more
    // than 1.
    person.BeDrowning();
    person.EmergeFromWater();
    EXPECT_EQ(person.MyState(), PlayerCharactor::State::Help);
    person.BeDrowning();
    EXPECT_EQ(person.GetComponentsBelow<BubbleEffect>().size(), 1u);
}

TEST_F(PeopleTest, BlowUponBlowTakesTheHelmetOffAndDoesNotPutOffTheFailure) {
    PlayerCharactor& person = Place("Targeted", {1, -3});
    const SceneObject& shell = Find("Shell");
    person.BeStung();
    RunFor(0.7);
    EXPECT_FALSE(IsShown(PanelType::Continue));
    // Comes 0.7 seconds after the first sting, and the panel must show by 0.9. If this blow
    // started the same delay afresh, the panel could not come before 1.4.
    person.BeStung();
    RunFor(0.2);
    EXPECT_TRUE(IsShown(PanelType::Continue));

    RunFor(1);
    EXPECT_GT(glm::distance(shell.Position(), person.MyModel()->HeadTrans()->Position()), 1);
}

TEST_F(PeopleTest, PartsWhoseModelsAndEffectsTheSpawnerTablesLackSayWhichAndThePlayGoesOn) {
    // Both tables are emptied before PlayStage, since the parts look for their models while the
    // stage is being set up.
    WriteAsset("Spawner/SpawnerTable_MapObject", R"({ "spawnerType": "MapObject", "infoList": [] })");
    WriteAsset("Spawner/SpawnerTable_Effect", R"({ "spawnerType": "Effect", "infoList": [] })");
    PlayStage(R"({ "BaseStage": {}, "children": {
        "Person": { "template": "templates/people/Person", "position": [-1.5, 0, -3] },
        "Spy": { "template": "templates/enemies/Spy", "position": [0, 0, -3] },
        "Chest": { "template": "templates/treasure/Chest", "position": [1.5, 0, -2.65], "overrides": { "Hole": null } },
        "Fire": { "template": "templates/fire/Fire", "position": [-2, 0, 1] },
        "Peg": { "template": "templates/treasure/Peg", "position": [0, 0, 2] },
        "Bomb": { "template": "templates/fire/MiniBomb", "position": [2, 0, 2] }
    } })");
    EXPECT_FALSE(Find<HumanPoint>("Person").MyHuman());
    for (int hit = 0; hit < 5; ++hit) {
        Find<FirePoint>("Flames").Decrease();
    }
    Find<Peg>("Peg").Break();
    Find<Bomb>("Bomb").PlayEffect();

    Find<ChestBox>("Box").Explode(Vec3{0});
    EXPECT_TRUE(CurrentStage()->IsLevelClear());
    EXPECT_TRUE(RunUntil([] { return IsShown(PanelType::LevelClear); }));
    // Each says once what it misses, and nothing else goes wrong for want of it.
    struct Missing {
        std::string_view type, table, user;
    };
    // Each missing entry yields two messages, one from the table and one from the part that does
    // without, so six entries make twelve lines.
    std::vector<std::string> expected;
    for (const auto& [type, table, user] :
         {Missing{"HumanModel", "MapObject", "Person"}, Missing{"SpyModel", "MapObject", "Spy"},
          Missing{"CoinEffect", "Effect", "Chest/Box"}, Missing{"FireEffect", "Effect", "Fire/Flames"},
          Missing{"PegBreakEffect", "Effect", "Peg"}, Missing{"ExplosionEffect", "Effect", "Bomb"}}) {
        expected.push_back(fmt::format("error. has't {} in SpawnerTable_{}", type, table));
        expected.push_back(fmt::format("No {} in the spawner tables, so under-test/{} goes without it", type, user));
    }
    // The order is free but the number is not: a message logged twice, or an unrelated error,
    // fails the match.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(PeopleTest, TheCryForHelpIsInThePlayersLanguageAndTurnsAwayFromTheEdge) {
    setup.language = "ja";
    const PlayerCharactor& person = Place("Ori", {2, -3});
    const Ref<TextMesh> words = person.GetComponentBelow<TextMesh>();
    EXPECT_EQ(words->MyText(), "助けて！");
    // The person stands at x = 2, so the words must sit at least 0.5 further in.
    EXPECT_LT(words->Owner().Position().x, 1.5f);
    // The words may move to the other side but must not be mirrored: a flipped parent would turn
    // their right to -X and the product to about -1.
    EXPECT_GT(glm::dot(words->Owner().Right(), Axis::X), 0.99f);
}

} // namespace

/*
 * Puts plugs beside a hole and checks which of them it takes, holds or refuses. Put moves a plug
 * without a finger and lets time pass, so the length of that wait decides whether a test looks at
 * a glide or at its end. The hole's side is read from its joint and the plug's side from its
 * connected state, and the two can differ while a plug is still on its way.
 */
#include "game/Parts/Connectors/Connecter.h"

#include "tests/support/GameTest.h"

using namespace Engine;

namespace {

// Beside the hole's centre but within its pull, so a plug put here still has to glide in.
constexpr Vec3 AtHole{0.3f, 0, 0};
constexpr Vec3 Away{-2, 0, 0};

class ConnecterTest : public GameTest {
protected:
    void SetUp() override {
        // The template has to exist before the stage that names it is played.
        WriteAsset("templates/Plug", R"({"Connecter": {}, "SphereCollider": {"radius": 0.2},
                                         "RigidBody": {"useGravity": false, "constraints": "Planar"}})");
        PlayStage(R"({"BaseStage": {}, "children": {
            "Socket": {"template": "templates/parts/Hole"},
            "Jointless": {"template": "templates/parts/Hole", "position": [0, 0, 2], "ConnectPoint": {"type": "Gear"}},
            "First": {"template": "templates/Plug", "position": [-2, 0, 0]},
            "Second": {"template": "templates/Plug", "position": [2, 0, 0]},
            "Slow": {"template": "templates/Plug", "position": [2, 0, -1], "Connecter": {"vacuumeSpeed": 3}},
            "Choosy": {"template": "templates/Plug", "position": [2, 0, -2],
                       "Connecter": {"enableConnectTypes": ["Bump"]}}}})");
    }

    static Connecter& Plug(std::string_view name) { return Find<Connecter>(name); }
    static ConnectPoint& Socket() { return Find<ConnectPoint>("Socket"); }

    void Put(std::string_view plug, Vec3 place, double thenSeconds = 0.4) {
        Find(plug).SetPosition(place);
        RunFor(thenSeconds);
    }
};

TEST_F(ConnecterTest, AGrabCancelsTheGlideAndNobodyHearsOfAConnection) {
    int reports = 0;
    Plug("Slow").ResistAction(
        Socket(), [&reports](auto&, auto) { ++reports; }, [&reports] { ++reports; });
    Put("Slow", AtHole, 0.1);
    // The plug counts as connected while it is still gliding, before either callback has run.
    ASSERT_TRUE(Plug("Slow").IsConnected());

    Play(R"([{"drag": "Slow", "to": [1.5, 1]}, {"wait": 4}])");
    EXPECT_FALSE(Plug("Slow").IsConnected());
    EXPECT_FALSE(Socket().Connecting());
    EXPECT_THAT(Find("Slow").Position(), IsNear({1.5f, 0, 1}, 0.3f));
    EXPECT_EQ(reports, 0);
}

TEST_F(ConnecterTest, AHoleHoldsOnePlugEvenWhenTwoGlideToIt) {
    Put("Slow", AtHole, 0.1);
    // First sets off later but arrives sooner and takes the joint. Slow then has to give up, and
    // Second finds the hole taken.
    Put("First", -AtHole, 4);
    Put("Second", AtHole);
    EXPECT_EQ(Socket().ConnectedJoint()->ConnectedBody(), Plug("First").MyRb());
    EXPECT_FALSE(Plug("Slow").IsConnected());
    EXPECT_FALSE(Plug("Second").IsConnected());
}

TEST_F(ConnecterTest, AHoleRestsForASecondAfterLettingGo) {
    Put("First", AtHole);
    Socket().DisConnectMyself();
    EXPECT_FALSE(Plug("First").IsConnected());
    // First is moved out of reach, or it could be drawn in again in place of Second.
    Find("First").SetPosition(Away);

    // 0.9 seconds fall inside the rest; 0.5 more make 1.4 and end it. Second is then taken without
    // being moved again.
    Put("Second", AtHole, 0.9);
    EXPECT_FALSE(Plug("Second").IsConnected());
    RunFor(0.5);
    EXPECT_EQ(Socket().ConnectedJoint()->ConnectedBody(), Plug("Second").MyRb());
}

TEST_F(ConnecterTest, APlugPassesOverAHoleOfAnotherTypeAndOneThatCannotHoldIt) {
    // This plug accepts bumps alone, and the socket is not one.
    Put("Choosy", AtHole);
    EXPECT_FALSE(Plug("Choosy").IsConnected());

    // A hole that cannot hold a plug is reported by name, while the refusal for a wrong type above
    // stays silent: the list of errors has to hold this one and no other.
    Put("First", Find("Jointless").Position());
    EXPECT_FALSE(Plug("First").IsConnected());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Jointless")));
}

} // namespace

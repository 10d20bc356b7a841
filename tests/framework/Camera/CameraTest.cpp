/*
 * Plays timed camera actions and target tracking through simulated frames and compares position,
 * angle of view and logged errors with worked values. The scene holds one camera that looks
 * straight down from Home. Play hands a type and its numbers to CameraProvider, stepping moves the
 * action on, and Displacement tells how far the camera has strayed. Shakes and zooms count real
 * seconds, so a changed time scale must not alter when they end.
 */
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "framework/Camera/CameraProvider.h"
#include "framework/Camera/TargetTracker.h"
#include "framework/Common/GameManager.h"
#include "sdk/Common/CameraExtensions.h"
#include "tests/support/FrameworkTest.h"

namespace {

using namespace Velmora;
using Engine::Vec3;
using testing::ElementsAre;
using enum CameraFunctionType;

// Has to equal the position in the scene below, since displacements are measured from it.
constexpr Vec3 Home{0, 12, 0};

class CameraTest : public FrameworkTest {
protected:
    void Prepare() override {
        FrameworkTest::Prepare();
        LoadScene(R"({ "Camera": {
            "tag": "MainCamera", "position": [0, 12, 0], "rotation": [90, 0, 0],
            "Camera": { "fieldOfView": 48 }, "CameraProvider": {}, "CameraAction": {}
        } })");
        Step();
    }

    // The meaning of the numbers depends on the type: a shake takes its strength, then its
    // seconds; a zoom takes its seconds, then the angle to reach.
    static void Play(CameraFunctionType type, const std::vector<float>& conditions) {
        CameraProvider::Instance().PlayAction(type, conditions);
    }
    static float Displacement() { return glm::distance(Find("Camera").Position(), Home); }
};

TEST_F(CameraTest, AShakeDiesAwayAndLeavesTheCameraWhereItWas) {
    Play(SHAKE, {0.3f, 0.25f});
    EXPECT_NEAR(Displacement(), 0.3, 1e-4);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = Displacement();
        Step();
        EXPECT_LT(Displacement(), before);
    }
    // Starts before the first shake's 0.25 seconds are over, so the camera has to return to Home
    // and not to the shaken place where this one began.
    Play(SHAKE, {0.5f, 0.25f});
    RunFor(0.5);
    EXPECT_THAT(Find("Camera").Position(), IsNear(Home));
}

TEST_F(CameraTest, AShakeInSlowMotionAlsoEndsWhereItBegan) {
    Engine::Time::SetScale(0.1f);
    Play(SHAKE, {0.3f, 0.25f});
    // At a tenth of the speed this is only 0.05 seconds of game time, too little to finish a shake
    // that counted game time.
    RunFor(0.5);
    EXPECT_THAT(Find("Camera").Position(), IsNear(Home));
}

TEST_F(CameraTest, AZoomRunsInRealTimeAndIsNotStoppedByOneToWhereItIs) {
    const auto view = [] { return Find<Engine::Camera>("Camera").FieldOfView(); };
    Engine::Time::SetScale(0);
    Play(ZOOM_OUT, {1, 58});
    Step(29);
    EXPECT_NEAR(view(), 53, 0.01);
    // Asks for the angle the camera already has. The zoom under way must go on from 53 to 58
    // regardless.
    Play(ZOOM_OUT, {1, view()});
    RunFor(0.6);
    EXPECT_EQ(view(), 58);

    Play(ZOOM_IN, {1, 40});
    CameraProvider::Instance().StopAction(ZOOM_IN);
    RunFor(1);
    EXPECT_GT(view(), 57);
}

TEST_F(CameraTest, AViewFittedToAWidthHasItsEdgeHalfThatFarOut) {
    Zandrix::CameraExtensions::ZoomToFitWidth(*Engine::Camera::Main(), 6, Home.y);
    // A width of 6 seen from 12 above puts x = 3 on the right edge, which is 1 in the viewport;
    // the third number is the distance from the camera.
    EXPECT_THAT(CameraProvider::Instance().GetViewportPos({3, 0, 0}), IsNear({1, 0.5f, Home.y}));
}

TEST_F(CameraTest, WrongRequestsAreOnlyReported) {
    Play(SHAKE, {1, 1, 1});
    Play(ZOOM_IN, {1});
    Play(static_cast<CameraFunctionType>(7), {1, 1});
    EXPECT_EQ(Displacement(), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("error. wrong the amount of this parameter", "error. wrong the amount of this parameter",
                            "error. camera hasn't 7 function."));
}

TEST_F(CameraTest, ATrackerKeepsItsOffsetAndItsHeightLimitUntilTheGoal) {
    for (const std::string method : {"Lerp", "Slerp"}) {
        Engine::SceneObject& rig = Build(R"({ "children": {
            "Runner": { "position": [4, 9, 0], "rotation": [0, 90, 0] },
            "Follower": { "position": [0, 0, -3], "TargetTrackingCamera": {
                "playTracking": true, "target": "Runner", "trackType": "DiffSync", "trackMethod": ")" +
                                         method + R"(", "hasLimitHeight": true, "heightRange": [0, 5]
            } }
        } })");
        RunFor(2);
        // The follower's own starting position serves as the offset: (4, 9, 0) + (0, 0, -3) = (4,
        // 9, -3), and the height range cuts 9 down to 5.
        EXPECT_THAT(Find("Follower").Position(), IsNear({4, 5, -3}, method == "Lerp" ? 0.01f : 1));
        EXPECT_EQ(Find("Follower").Position().y, 5);
        EXPECT_THAT(Find("Follower").Forward(), IsNear({1, 0, 0}, 0.01f));

        GameManager::Instance().OnGoal.Raise();
        Find("Runner").SetPosition(Vec3(0));
        RunFor(0.5);
        // The runner now stands at height 0, which the range allows, so a follower still tracking
        // would have begun to sink.
        EXPECT_EQ(Find("Follower").Position().y, 5);
        Engine::Destroy(rig);
    }
}

} // namespace

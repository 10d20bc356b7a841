/*
 * Checks the camera's conversions between world, viewport and screen, and the choice of the main
 * camera. The camera hangs at y = 12 and looks straight down, so x runs right, z runs up and depth
 * is the distance below it.
 */
#include "engine/render/Camera.h"

#include "tests/support/AppTest.h"

using namespace Engine;

namespace {

class CameraTest : public AppTest {
protected:
    Camera& BuildFromAbove(const std::string& fields) {
        return *Build(R"({"tag": "MainCamera", "position": [0, 12, 0], "rotation": [90, 0, 0], "Camera": )" + fields +
                      "}")
                    .GetComponent<Camera>();
    }
};

TEST_F(CameraTest, FromAboveXIsRightAndZIsUpWithTheOriginAtTheBottomLeft) {
    const Camera& camera = BuildFromAbove(R"({"fieldOfView": 90})");

    // At 90 degrees the view reaches 12 up and down at depth 12. A screen of 540 by 960 makes that
    // 6.75 sideways, and z = 6 lies at 0.5 + 6 / 24 = 0.75.
    EXPECT_THAT(camera.WorldToViewportPoint({6.75f, 0, 6}), IsNear({1, 0.75f, 12}));
    EXPECT_THAT(camera.WorldToScreenPoint({0, 6, -6}), IsNear({270, 0, 6}, 0.01f));
    EXPECT_THAT(camera.ScreenToWorldPoint({540, 720, 12}), IsNear({6.75f, 0, 6}));
    // At depth 0 a perspective view shrinks to the camera's own position.
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 0}), IsNear({0, 12, 0}));
    EXPECT_LT(camera.WorldToViewportPoint({0, 13, 0}).z, 0);

    const Ray ray = camera.ScreenPointToRay({270, 960});
    EXPECT_THAT(ray.direction, IsNear(Normalized(Vec3(0, -1, 1))));
    // The ray starts at depth 0.3, not at the camera itself.
    EXPECT_THAT(ray.origin, IsNear({0, 11.7f, 0.3f}));
}

TEST_F(CameraTest, AnOrthographicViewIsAsWideAtEveryDistanceAndFollowsTheScreen) {
    const Camera& camera = BuildFromAbove(R"({"orthographic": true, "orthographicSize": 4})");
    host.Resize(600, 800);

    // Half the height is 4, and the new screen of 600 by 800 makes half the width 3.
    EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 0}), IsNear({3, 12, 4}));
    EXPECT_THAT(camera.WorldToScreenPoint({-3, 2, 4}), IsNear({0, 800, 10}, 0.01f));
    EXPECT_THAT(camera.ScreenPointToRay({0, 0}).direction, IsNear(-Axis::Y));
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItIsEnabled) {
    Build(R"({"Camera": {}})");
    Camera& tagged = BuildFromAbove("{}");
    EXPECT_EQ(Camera::Main().Get(), &tagged);

    tagged.SetEnabled(false);
    // The untagged camera is still enabled but does not step in.
    EXPECT_FALSE(Camera::Main());
}

} // namespace

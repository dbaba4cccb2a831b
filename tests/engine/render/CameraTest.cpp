/*
 * Checks conversions between world and screen points, for a perspective camera and for an
 * orthographic one.
 */
#include "engine/EngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ember {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TheSideCameraHasTheLevelRunToTheRight) {
    EXPECT_FALSE(Camera::main());
    build(R"({"tag": "MainCamera", "position": [10, 0, 2525000], "rotation": [0, -90, 0],
              "components": [{"class": "Camera", "fieldOfView": 90}]})");
    // The camera looks along negative x, so the point is 10 ahead, 10 up and 5 to the right. At 90
    // degrees half the height spans 10 units, or 270 pixels, so 5 units are 135.
    const Vec3 world{0, 10, 2525005};
    const Vec3 screen = Camera::main()->worldToScreenPoint(world);
    EXPECT_TRUE(nearlyEqual(screen, {480 + 135, 540, 10}));
    EXPECT_TRUE(nearlyEqual(Camera::main()->screenToWorldPoint(screen), world));
}

TEST_F(CameraTest, TheUiCameraTurnsPixelsIntoCanvasUnits) {
    Screen::setSize(2520, 1080);
    const auto camera =
        build(R"({"components": [{"class": "Camera", "orthographic": true, "orthographicSize": 270}]})");
    // 540 units over 1080 pixels make half a unit each: 1260 pixels right of the middle is 630.
    EXPECT_TRUE(nearlyEqual(camera->get<Camera>()->screenToWorldPoint({2520, 0, 7}), {630, -270, 7}));
}

}  // namespace
}  // namespace ember

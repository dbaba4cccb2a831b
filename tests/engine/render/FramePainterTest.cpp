/*
 * Draws small scenes into a 64 by 64 offscreen picture and compares single pixels. Plain unlit
 * colours stand for what is seen: blue for the sky, green for the fog, others for the models. The
 * camera is built with the fixture, at the origin and looking along z, and each look at a pixel
 * draws the whole scene afresh.
 */
#include <array>

#include "engine/EngineTest.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Mesh.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Screen.h"

namespace ember {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
constexpr int side = 64;

class FramePainterTest : public EngineTest {
protected:
    FramePainterTest() { Screen::setSize(side, side); }

    /// A cube that shows its colour as it is.
    static Ref<Object> cube(const char* color, const Vec3& at, double size = 2) {
        const Ref<Object> object = build(
            concat(R"({"components": [{"class": "Mesh", "unlit": true, "shapes": [{"color": ")", color, R"("}]}]})"));
        object->setLocal({at, {}, Vec3::one * size});
        return object;
    }
    static Ref<Object> canvas(const char* color, int order) {
        return build(
            concat(R"({"components": [{"class": "Rect", "sizeDelta": [200, 200]}, {"class": "Canvas", "order": )",
                   order, R"(}, {"class": "Image", "color": ")", color, R"("}]})"));
    }
    // Keeps the cost of the latest drawing, so a test that reads it after a pixel sees the figures
    // for that picture.
    Snapshot draw() {
        cost = offscreen.draw();
        return offscreen.read();
    }
    /// From the top left.
    Rgb pixel(int x = side / 2, int y = side / 2) {
        const Snapshot picture = draw();
        // Rows run from the top with four bytes to a pixel: (48, 16) starts at byte (16 * 64 + 48)
        // * 4 = 4288. The fourth byte is left out.
        const auto at = picture.pixels.begin() + (y * side + x) * 4;
        return {at[0], at[1], at[2]};
    }

    Ref<Object> camera = build(R"({"components": [{"class": "Camera"}, {"class": "Environment", "sky": ["#0000FF"],
        "fogColor": "#00FF00", "fogStart": 20, "fogEnd": 22}]})");
    Offscreen offscreen{Offscreen::Edges::Plain};
    FrameCost cost;
};

TEST_F(FramePainterTest, DrawsUprightWithNearThingsInFrontAndFarOnesInFog) {
    EXPECT_EQ(pixel(), blue);
    cube("#FFFFFF", {0, 0, 500}, 100);
    EXPECT_EQ(pixel(), green);
    cube("#FF0000", {3, 3, 10});
    // Lies in the same direction as the red cube but further off, and is built later, so red wins
    // by depth and not by order.
    cube("#FFFFFF", {4.5, 4.5, 15});
    EXPECT_EQ(pixel(48, 16), red);
    EXPECT_EQ(pixel(16, 48), blue);
    // One for what lies in the fog, one for the rest, and one for the sky, which needs no light.
    EXPECT_EQ(cost.drawCalls, 3);

    DebugLines::add({-9, 0, 10}, {9, 0, 10}, {1, 0, 0});
    EXPECT_EQ(pixel(), red);
}

TEST_F(FramePainterTest, AModelThatReachesIntoTheFogIsFoggedThere) {
    // A wall along the view on the left, from 6 to 34 ahead: only its far end lies beyond the fog's start.
    cube("#FF0000", {-3, 0, 20})->setLocalScale({2, 2, 28});
    // The wall's inner side runs away from the viewer, so columns nearer the middle show parts
    // further off: 18 is still clear, while 28 is deep in the fog.
    EXPECT_EQ(pixel(18, 32), red);
    const auto [r, g, b] = pixel(28, 32);
    EXPECT_GT(g, 200);
    EXPECT_LT(r, 50);
}

TEST_F(FramePainterTest, ThePictureIsTheSameFarFromTheOrigin) {
    const Ref<Object> model = cube("#FF0000", {0.3, 0.2, 5});
    model->setEuler({20, 30, 0});
    const Snapshot atHome = draw();
    // At 2,525,000 a 32-bit float moves in steps of 0.25, which would shift the cube visibly.
    // Equal pixels demand that the camera's position is taken off before such rounding matters.
    for (const Ref<Object>& object : {camera, model}) object->moveBy({0, 1000, 2525000});
    EXPECT_EQ(draw().pixels, atHome.pixels);
}

TEST_F(FramePainterTest, ALaterCameraVeilsTheSceneAndRedrawsItsOwnLayers) {
    const Ref<Object> hero = build(R"({"layer": "Player"})");
    cube("#FF0000", {0, 0, 15})->setParent(hero);
    // Nearer and larger than the red cube, so it hides it until the second camera draws.
    cube("#00FF00", {0, 0, 8}, 4);
    EXPECT_EQ(pixel(), green);

    build(R"({"components": [{"class": "Camera", "depth": 1, "clear": "Color", "background": "#00000080",
        "cullingMask": ["Player"]}]})");
    EXPECT_EQ(pixel(), red);
    // This pixel shows green beside the red cube. The veil is black with alpha 128 of 255, which
    // leaves 127 of the green.
    EXPECT_NEAR(pixel(22, 32)[1], 127, 1);
}

TEST_F(FramePainterTest, AModelOnACanvasStandsBetweenTheCanvasesByItsOrder) {
    const Ref<Object> model = cube("#00FF00", {}, 50);
    model->setParent(canvas("#FFFFFF", 1));
    // With equal orders the model lies over the canvas. A canvas of order 2 covers it until the
    // model is raised to 2 as well.
    model->get<Mesh>()->sortingOrder = 1;
    EXPECT_EQ(pixel(), green);
    canvas("#FF0000", 2);
    EXPECT_EQ(pixel(), red);
    model->get<Mesh>()->sortingOrder = 2;
    EXPECT_EQ(pixel(), green);
}

}  // namespace
}  // namespace ember

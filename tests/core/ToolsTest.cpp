/*
 * Checks the small helpers for rounding, stored number lists, picture sizes, curves and delayed
 * calls. The first four are plain functions tested without a game, while delayed calls need a
 * running one with an owner object.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "core/props/FindPos.h"
#include "core/time/TimeScaleTool.h"
#include "core/tools/MyExtendScript.h"
#include "core/tools/Tool.h"

namespace ember {
namespace {

using namespace MyExtendScript;

TEST(ToolsTest, EachWayOfRoundingGivesItsOwnAnswer) {
    // Mode 0 rounds down, 1 up, 2 to the nearest with halves up, and 3 to the nearest with halves
    // to the even number. Mode 4 is none of these and gives 0.
    const struct {
        float value;
        int mode, result;
    } cases[] = {{2.5F, 0, 2}, {2.4F, 1, 3}, {2.5F, 2, 3}, {2.4F, 2, 2}, {2.5F, 3, 2}, {3.5F, 3, 4}, {2.5F, 4, 0}};
    for (const auto& each : cases) EXPECT_EQ(FloatToInt(each.value, each.mode), each.result) << each.mode;
}

TEST(ToolsTest, NumbersSurviveTheirStoredForm) {
    EXPECT_EQ(ArrayToString({1, -2, 30}, ','), "1,-2,30");
    // An empty list and a list holding a single 0 must stay distinct.
    for (const Table<int>& numbers : {Table<int>{}, Table<int>{0}, Table<int>{1, -2, 30}}) {
        EXPECT_EQ(ToIntArray(ArrayToString(numbers, ','), ','), numbers);
    }
}

TEST(ToolsTest, APictureKeepsItsProportionsAndGrowsOnlyIfForced) {
    EXPECT_EQ(fitSize({100, 50}, {50, 50}, false), Vec2(50, 25));
    EXPECT_EQ(fitSize({10, 20}, {40, 40}, false), Vec2(10, 20));
    // The factors are 4 and 2, and the smaller one keeps the picture inside.
    EXPECT_EQ(fitSize({10, 20}, {40, 40}, true), Vec2(20, 40));
}

TEST(ToolsTest, ACurveRunsThroughItsInnerPoints) {
    const Table<Vec3> points{{0, 0, 0}, {0, 1, 2}, {0, 5, 3}, {0, 2, 8}, {0, 0, 9}};
    // The outer points only shape the curve. Points 1, 2 and 3 lie at 0, 0.5 and 1 along it.
    for (const int i : {1, 2, 3}) EXPECT_TRUE(nearlyEqual(Tool::GetPointOnCurve(points, (i - 1) / 2.0), points[i]));
}

using DelayedCall = GameTest;

TEST_F(DelayedCall, WaitsItsKindOfTimeOnceAndEndsWithItsOwner) {
    game.start();
    const Ref<FindPos> owner = Object::create("Owner")->add<FindPos>();
    std::string calls;
    const auto note = [&calls](const char* name) { return [&calls, name] { calls += std::string(name) + ' '; }; };
    Tool::SetCoroutine(*owner, note("now"), 0, true);
    Tool::SetCoroutine(*owner, note("next"), 0, false);
    Tool::SetCoroutine(*owner, nullptr, 0, true);
    EXPECT_EQ(calls, "now ");
    game.frames();
    EXPECT_EQ(calls, "now next ");

    TimeScaleTool::SetPause(true);
    Tool::SetCoroutine(*owner, note("played"), 2, false);
    Tool::SetCoroutine(*owner, note("real"), 2, true);
    game.seconds(2.1);
    EXPECT_EQ(calls, "now next real ");
    TimeScaleTool::SetPause(false);
    // Played time stood still during the pause, so 1.8 seconds fall short of 2 and the next 0.3
    // complete them.
    game.seconds(1.8);
    EXPECT_EQ(calls, "now next real ");
    game.seconds(0.3);
    EXPECT_EQ(calls, "now next real played ");

    Tool::SetCoroutine(*owner, note("never"), 1, true);
    // Hiding the owner drops its waiting call, and showing it again doesn't bring the call back.
    owner->object().hide();
    owner->object().show();
    game.seconds(2);
    EXPECT_EQ(calls, "now next real played ");
}

}  // namespace
}  // namespace ember

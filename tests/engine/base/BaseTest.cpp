/*
 * Pins down the edge cases of the base helpers: number conversion and rotation, JSON text, and
 * UTF-8 and number parsing. They are plain functions and values, so no engine is needed.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

TEST(Math, ConversionsSaturateAndLerpClamps) {
    // Out of range values stop at the nearest int, NaN becomes 0 and fractions are cut towards
    // zero. A lerp factor of 7 counts as 1, giving 4.
    EXPECT_EQ(toInt(2147483647 * 1.5), INT_MAX);
    EXPECT_EQ(toInt(-1e30), INT_MIN);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(saturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(lerp(2.0, 4, 7), 4);
}

TEST(Math, RotationsAreLeftHandedAndSurviveTheWayThroughEulerAngles) {
    EXPECT_TRUE(nearlyEqual(Quat::fromEuler({0, 90, 0}) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(nearlyEqual(Quat::fromEuler({90, 0, 0}) * Vec3::forward, Vec3::down));
    // The angles include a pitch of 90, where yaw and roll turn about the same axis, and values
    // past 180, which must come back unchanged instead of negative.
    for (const Vec3 angles : {Vec3{0, 180, 0}, Vec3{30, 200, 350}, Vec3{90, 40, 0}, Vec3{300, 0, 15}}) {
        const Quat rotation = Quat::fromEuler(angles);
        EXPECT_TRUE(nearlyEqual(rotation.euler(), angles)) << angles.x;
        const Quat looking = Quat::lookAlong(rotation * Vec3::forward, rotation * Vec3::up);
        EXPECT_TRUE(nearlyEqual(looking * Vec3::right, rotation * Vec3::right)) << angles.x;
    }
}

TEST(Json, KeepsMemberOrderAndRefusesBadText) {
    const std::string text = R"({"z":1,"a":[true,null,-2.5,"烬\n"],"m":{}})";
    EXPECT_EQ(Json::parse(text)->dump(), text);
    // The hundred thousand open brackets must be refused as bad text, not run the parser out of
    // stack.
    for (const std::string& bad : {std::string("{\"a\":"), std::string(), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::parse(bad));
    }
    EXPECT_ANY_THROW(Json("1").asInt());
}

TEST(Strings, TextIsHandledByCharacterAndNumbersWhole) {
    EXPECT_EQ(decodeUtf8("aé烬😀"), U"aé烬😀");
    EXPECT_EQ(encodeUtf8(U"aé烬😀"), "aé烬😀");
    // The two bytes begin a three-byte character that the x cuts short: they become one
    // replacement mark and the x survives.
    EXPECT_EQ(decodeUtf8("\xE7\x83x"), U"\uFFFDx");
    // The float prints as 0.1, not with the extra digits it has as a double.
    EXPECT_EQ(concat(0.1F, "元", 18.0, '/', -3), "0.1元18/-3");
    EXPECT_EQ(parseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "1.0", "99999999999"}) EXPECT_FALSE(parseInt(bad)) << bad;
}

}  // namespace
}  // namespace ember

/*
 * Checks the bridge between the game and Java classes with a made-up Android side. EchoSide
 * answers calls directly and also sends a message back to the object named Ear, so one call
 * exercises both directions. Answers come at once, but messages wait for the engine's next step.
 * The other tests cover calls that fail, answers of the wrong kind and platforms without Android.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/platform/Android.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

class EchoSide : public AndroidSide {
    bool hasClass(std::string_view className) const override { return className == "Echo"; }
    Json call(std::string_view, std::string_view method, const Json::Items& arguments) override {
        // The method name chooses the behaviour: throw fails, name returns text, and any other
        // name is sent back as a message carrying its arguments as JSON text.
        if (method == "throw") fail("a Java exception");
        if (method == "name") return "echo";
        Android::sendMessage("Ear", std::string(method), Json(arguments).dump());
        return true;
    }
};

class Ear : public Component {
public:
    // secret is listed as a scene handler but not as a message, so scene data may name it while a
    // message from Android must not reach it.
    SCENE_HANDLERS(secret)
    SCENE_MESSAGES(hear, choke)

    void hear(const std::string& text) { heard += text; }
    void choke() { fail("choked"); }
    void secret(const std::string&) { heard += "secret"; }

    std::string heard;
};
REGISTER_COMPONENT(Ear)

EngineOptions optionsFor(PlatformKind platform) {
    return {.contentFolder = EMBERWING_CONTENT, .platform = platform, .android = std::make_shared<EchoSide>()};
}

TEST(AndroidBridge, AnswersComeLaterAndReachOnlyListedMessages) {
    Engine engine(optionsFor(PlatformKind::Android));
    // Messages find their receiver by object name, so it has to be Ear, as in EchoSide.
    const Ref<Ear> ear = Object::create("Ear")->add<Ear>();
    const AndroidClass echo("Echo");

    // These two and the message to a missing object go ahead of the good one, which must still
    // arrive.
    echo.call("secret");
    echo.call("choke");
    Android::sendMessage("Nobody", "hear");
    EXPECT_TRUE(echo.call("hear", Android::activity, 2, true).asBool());
    // The call has returned its answer, yet nothing has been delivered before the step.
    EXPECT_EQ(ear->heard, "");
    engine.step();
    EXPECT_EQ(ear->heard, R"(["activity",2,true])");
    // The one failure is the choke handler's; the unlisted message and the missing receiver do not
    // count as failures.
    EXPECT_EQ(Console::failureCount(), 1);
    EXPECT_FALSE(AndroidClass("Missing"));
}

TEST(AndroidBridge, ACallThatFailsCostsOnlyItsOwnAnswer) {
    Engine engine(optionsFor(PlatformKind::Android));
    // Clears what starting the engine wrote, because the checks below expect exact lists of lines.
    Console::takeLines();
    const AndroidClass echo("Echo");
    // A Java exception and a missing class both end in an empty answer, which reads as the type's
    // zero value or as the fallback given.
    for (const AndroidAnswer& nothing : {echo.call("throw"), AndroidClass("Missing").call("name")}) {
        EXPECT_FALSE(nothing.isAnswered());
        EXPECT_EQ(nothing.asString(), "");
        EXPECT_EQ(nothing.asInt(), 0);
        EXPECT_EQ(nothing.asInt(-1), -1);
        EXPECT_FALSE(nothing.asBool());
    }
    EXPECT_THAT(Console::takeLines(), testing::ElementsAre(testing::HasSubstr("Echo.throw failed: a Java exception"),
                                                           testing::HasSubstr("no Android class to call name")));

    // An answer of another kind than the caller reads is nothing too, and says so.
    const AndroidAnswer name = echo.call("name");
    EXPECT_TRUE(name.isAnswered());
    EXPECT_EQ(name.asString(), "echo");
    // Text read as a number gives the caller's fallback and a console line, but no failure.
    EXPECT_EQ(name.asInt(7), 7);
    EXPECT_THAT(Console::takeLines(), testing::ElementsAre(testing::HasSubstr(R"(answered "echo", not a number)")));
    EXPECT_EQ(Console::failureCount(), 0);
}

TEST(AndroidBridge, OffAndroidEveryClassIsAbsent) {
    // The same Echo side is supplied, so it is the platform alone that makes the class absent.
    const Engine engine(optionsFor(PlatformKind::Editor));
    EXPECT_FALSE(AndroidClass("Echo"));
    EXPECT_FALSE(AndroidClass("Echo").call("hear").isAnswered());
}

}  // namespace
}  // namespace ember

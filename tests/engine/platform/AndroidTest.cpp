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
        Android::sendMessage("Ear", std::string(method), Json(arguments).dump());
        return true;
    }
};

class Ear : public Component {
public:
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
    const Ref<Ear> ear = Object::create("Ear")->add<Ear>();
    const AndroidClass echo("Echo");

    echo.call("secret");
    echo.call("choke");
    Android::sendMessage("Nobody", "hear");
    EXPECT_TRUE(echo.call("hear", Android::activity, 2, true).asBool());
    EXPECT_EQ(ear->heard, "");
    engine.step();
    EXPECT_EQ(ear->heard, R"(["activity",2,true])");
    EXPECT_EQ(Console::failureCount(), 1);
    EXPECT_FALSE(AndroidClass("Missing"));
}

TEST(AndroidBridge, OffAndroidEveryClassIsAbsent) {
    const Engine engine(optionsFor(PlatformKind::Editor));
    EXPECT_FALSE(AndroidClass("Echo"));
    EXPECT_ANY_THROW(AndroidClass("Echo").call("hear"));
}

}  // namespace
}  // namespace ember

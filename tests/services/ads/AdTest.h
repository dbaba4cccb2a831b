#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "AndroidCalls.h"
#include "TemporaryFolder.h"
#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "services/ads/NAdsAPI.h"

namespace ember::NAdModule {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = StandInSettings::Outcome;

/// The ad module alone against the stand-in, in an empty scene: minutes pass in no time.
class AdTest : public testing::Test {
protected:
    AdTest() { android->keepsCalls = true; }

    void TearDown() override {
        engine.reset();
        EXPECT_EQ(Console::failureCount(), 0) << testing::PrintToString(Console::takeLines());
    }

    /// A new run on the same save, before the module has started.
    void open(bool isTimeSimulated = true) {
        engine.reset();
        engine.emplace(EngineOptions{.contentFolder = Launch::contentFolder(),
                                     .saveFolder = folder.path,
                                     .isTimeSimulated = isTimeSimulated,
                                     .platform = PlatformKind::Android,
                                     .android = android});
        android->takeCalls();
    }

    /// Starts the module, and lets it fetch this configuration and load its units.
    void init(const std::string& config) {
        android->settings.adConfig = config;
        NAdsAPI::InitSDK();
        seconds(0.1);
    }

    void start(const std::string& config) {
        open();
        init(config);
    }

    /// A configuration with these members beside its status.
    static std::string config(std::string_view members) { return concat(R"({"status": 1, )", members, "}"); }

    void seconds(double duration) {
        for (int step = 0; step < duration * Clock::stepsPerSecond; ++step) engine->step();
    }

    /// The ids of the units that were asked to load since the calls were last looked at.
    std::vector<std::string> takeLoads() {
        std::vector<std::string> ids;
        for (const AndroidStandIn::Call& call : android->takeCalls()) {
            if (call.method != "LoadAd") continue;
            const Json units = *Json::parse(call.arguments[1].asString());
            for (const Json& unit : units.items()) ids.push_back(unit["unit"].asString());
        }
        return ids;
    }

    /// Shows an advert, and waits until its pool is free again.
    AdStatus play(int position) {
        const AdStatus status = show(position);
        seconds(3.1);
        return status;
    }
    AdStatus show(int position) {
        return NAdsAPI::ShowAd(position, [this](bool isPlayed) { answers.push_back(isPlayed); });
    }

    const std::shared_ptr<AndroidStandIn> android = std::make_shared<AndroidStandIn>(StandInSettings());
    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::vector<bool> answers;
};

}  // namespace ember::NAdModule

// The advert configuration as the Android side could send it: any text. The module takes what it can of it, loads
// those units and shows adverts from them, and leaves out the rest with a console line.

#include "Fuzz.h"
#include "engine/base/Clock.h"
#include "services/ads/NAdsAPI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    using namespace ember::NAdModule;
    constexpr int seconds = 4;
    constexpr int positions[] = {-1, 0, 3};

    const auto android = std::make_shared<AndroidStandIn>(StandInSettings());
    android->settings.adConfig = std::string(Fuzz::textOf(data, size));
    const std::unique_ptr<Engine> engine = Fuzz::bareGame(android);
    NAdsAPI::InitSDK();
    for (int step = 0; step < seconds * Clock::stepsPerSecond; ++step) {
        if (step % Clock::stepsPerSecond == 0)
            NAdsAPI::ShowAd(positions[step / Clock::stepsPerSecond % 3], [](bool) {});
        engine->step();
    }
    Fuzz::expectNoFailureSince(0);
    Console::takeLines();
    return 0;
}

// The advert module's store file as a damaged disk or an older version could leave it: any bytes. The counters that
// it can read count on; the rest start from nothing, and the file that the module writes back is a sound store.

#include "Fuzz.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "services/JsonExtension.h"
#include "services/ads/NAdsAPI.h"
#include "services/ads/config/DataHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    using namespace ember::NAdModule;
    constexpr int seconds = 4;

    const auto android = std::make_shared<AndroidStandIn>(StandInSettings());
    const std::unique_ptr<Engine> engine = Fuzz::bareGame(android);
    // Yesterday, by the stand-in's clock, or a day that never was.
    Prefs::setString("ads__last_day", size % 2 == 0 ? "2000-01-01" : "");
    Files::write(DataHelper::SAVER_PATH, Fuzz::textOf(data, size));
    NAdsAPI::InitSDK();
    for (int step = 0; step < seconds * Clock::stepsPerSecond; ++step) {
        if (step == Clock::stepsPerSecond) NAdsAPI::ShowAd(-1, [](bool) {});
        engine->step();
    }
    for (const auto& [key, value] : DataHelper::getMap()) DataHelper::GetInt(key);
    DataHelper::raise("VideoSuccessCount");

    const Json written = JsonExtension::parseOrNull(Files::read(DataHelper::SAVER_PATH).value_or(""));
    const bool isSound = written.isObject() && std::ranges::all_of(written.members(), [](const auto& member) {
                             return member.second.isString();
                         });
    if (!isSound) {
        std::fprintf(stderr, "the store was written back as %s\n", written.dump().c_str());
        std::abort();
    }
    Fuzz::expectNoFailureSince(0);
    Console::takeLines();
    return 0;
}

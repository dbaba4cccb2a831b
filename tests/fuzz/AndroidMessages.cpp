// Messages from the Android side, to any receiver of the running game and with any text. Each line of the input is
// one: "OBJECT METHOD TEXT".

#include <set>

#include "Fuzz.h"
#include "core/state/Data.h"
#include "engine/platform/Android.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr std::size_t mostMessages = 8;

/// Nothing that is sent may leave the player owing, whatever it claims to give or take.
void expectSoundPurse() {
    const Data& data = *Data::self;
    if (data.saveCoin >= 0 && data.saveDiamond >= 0 && data.savePetFood >= 0 && data.saveShieldNum >= 0) return;
    std::fprintf(stderr, "a message left coins %d, diamonds %d, food %d, shields %d\n", data.saveCoin, data.saveDiamond,
                 data.savePetFood, data.saveShieldNum);
    std::abort();
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    Session& session = Fuzz::runningGame(Json::object({{"payment", "never"}, {"video", "never"}}));
    const int failuresBefore = Console::failureCount();
    for (std::string_view line : Fuzz::linesOf(Fuzz::textOf(data, size), mostMessages)) {
        std::string object = Fuzz::takeWord(line), method = Fuzz::takeWord(line);
        Android::sendMessage(std::move(object), std::move(method), std::string(line));
    }
    session.frames(2);
    Fuzz::expectNoFailureSince(failuresBefore);
    expectSoundPurse();
    Console::takeLines();
    return 0;
}

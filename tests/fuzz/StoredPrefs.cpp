// The preferences as an edited or damaged save could hold them: any value under any of the game's keys. Each line of
// the input is one, "KEY VALUE", with the key picked by its first byte; a value that reads as an integer is stored as
// one. The game loads them, shows its menus with them and saves them back, and a second load changes nothing.

#include "Fuzz.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"

namespace ember {
namespace {

constexpr std::size_t mostValues = 16;

/// Every key that the game saves, and a few that others own.
const std::vector<std::string>& keys() {
    static const std::vector<std::string> all = [] {
        Data::self->SetSaveData();
        Fuzz::runningGame().frames();
        const Json saved = Fuzz::runningGame().prefs();
        std::vector<std::string> found;
        for (const auto& [key, value] : saved.members()) found.push_back(key);
        return found;
    }();
    return all;
}

}  // namespace
}  // namespace ember

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ember;
    Session& session = Fuzz::runningGame();
    const std::vector<std::string>& saved = keys();
    const int failuresBefore = Console::failureCount();
    for (const std::string& line : Fuzz::linesOf(Fuzz::textOf(data, size), mostValues)) {
        if (line.empty()) continue;
        const std::string& key = saved[static_cast<unsigned char>(line[0]) % saved.size()];
        const std::string value = line.substr(1);
        if (const auto number = parseInt(value)) {
            Prefs::setInt(key, *number);
        } else {
            Prefs::setString(key, value);
        }
    }
    Data& state = *Data::self;
    state.SetLoadData();
    UiMgr::self->setFightingPower();
    session.frames(2);
    state.SetSaveData();
    session.frames();
    const Json once = session.prefs();
    state.SetLoadData();
    state.SetSaveData();
    session.frames();
    if (session.prefs() != once) {
        std::fprintf(stderr, "a second load changed the save:\n%s\n%s\n", once.dump().c_str(),
                     session.prefs().dump().c_str());
        std::abort();
    }
    Fuzz::expectNoFailureSince(failuresBefore);
    Console::takeLines();
    return 0;
}

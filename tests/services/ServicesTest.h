#pragma once

#include "AndroidCalls.h"
#include "GameTest.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = StandInSettings::Outcome;

/// The game as the Android side sees it.
class ServicesTest : public GameTest {
protected:
    /// Starts, and lets the answers to the first requests arrive.
    void start() {
        constexpr int stepsToSettle = 5;
        game.start();
        game.frames(stepsToSettle);
    }

    void receive(std::string_view className, const std::string& method, const std::string& text = {}) {
        game.send(className, method, text);
        game.frames();
    }

    std::vector<std::string> calls(std::string_view prefix = {}) { return takeCalls(game.android(), prefix); }
    StandInSettings& android() { return game.android().settings; }
    static Data& data() { return *Data::self; }
    static UiMgr& ui() { return *UiMgr::self; }
};

}  // namespace ember

#pragma once

#include <map>

#include "GameTest.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"

namespace ember {

/// A player some chapters in, whose payments wait until the test answers them.
class StoreTest : public GameTest {
protected:
    using Taps = std::vector<const char*>;
    /// By their keys in the save.
    using Goods = std::map<std::string, int>;

    static Data& data() { return *Data::self; }
    static UiMgr& ui() { return *UiMgr::self; }

    StoreTest() {
        game.options.prefs = Json::object({{"PassChapterI", 5}, {"IsSelectToggle", 1}, {"isDeclareGo", 1}});
        game.options.android.set("payment", "never");
    }

    /// Returns on the title screen, once the server's switches have come.
    void startWith(const Json::Members& switches = {}) {
        game.options.android.set("switches", Json::object(switches));
        game.start();
        game.seconds(1);
    }
    /// Leaves each screen the time to open.
    void tapThrough(const Taps& controls) {
        for (const char* control : controls) {
            game.tap(control);
            game.seconds(0.5);
        }
    }
    void enterRun(bool isEndless = false) {
        isEndless ? game.endless() : game.chapter(3);
        game.frames(2);
        ASSERT_TRUE(game.waitFor([this] { return game.state().pauses == 0 && !Player::self->curIsDisControl; }));
    }
    void die() {
        Player::self->SetReceiveAttack(std::numeric_limits<int>::max(), Vec3::zero);
        ASSERT_TRUE(
            game.waitFor([this] { return game.isShown("DeadPanel") || game.findControl("ReviveGift/Sheet/Tap"); }));
        game.seconds(0.5);
    }
    void answerPayment(bool isPaid) {
        game.send("Payment", "handleResult", isPaid ? "1" : "2");
        game.frames(2);
    }
    void waitOutRewards() {
        ASSERT_TRUE(game.waitFor([this] { return !game.isShown("AchievePanel"); }));
    }
    /// The first argument of each call of that method since the last look at the calls.
    std::vector<int> takeCalls(std::string_view method) {
        std::vector<int> firstArguments;
        for (const auto& call : game.android().takeCalls()) {
            if (call.method == method) firstArguments.push_back(call.arguments.at(0).asInt());
        }
        return firstArguments;
    }
};

}  // namespace ember

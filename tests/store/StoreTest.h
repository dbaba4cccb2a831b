#pragma once

#include <algorithm>
#include <iterator>
#include <map>

#include "GameTest.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/base/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWaitView.h"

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
    /// What the player reads or taps that the band of the purchase in flight covers: texts, pictures and controls of
    /// the page in front and of every screen that is up over it, each with where it stands. What the band holds, and
    /// the bars it lies on, do not count.
    static std::vector<std::string> coveredByTheBand() {
        const Ref<PaymentWaitView> band = Payment::self->shownView();
        if (!band) return {"no band says it"};
        // A long line reaches below the band, from the top of its room down.
        const Box own = Rect::of(band->object()).worldBox(), room = band->line->rect().worldBox();
        const Box line{{room.min.x, room.max.y - band->line->measure().y}, room.max};
        const Box covering{{std::min(own.min.x, line.min.x), std::min(own.min.y, line.min.y)},
                           {std::max(own.max.x, line.max.x), std::max(own.max.y, line.max.y)}};
        const Object* root = &band->object();
        while (root->parent()) root = root->parent().get();
        const std::vector<Object*>& screens = root->children();
        // A page hides what is drawn before it.
        auto front = std::ranges::find_if(screens.rbegin(), screens.rend(), [](const Object* screen) {
            const Ref<Object> backdrop = screen->findChild("Backdrop");
            return screen->isShown() && backdrop && backdrop->isShown();
        });
        std::vector<std::string> covered;
        for (auto screen = front == screens.rend() ? screens.begin() : std::prev(front.base()); screen != screens.end();
             ++screen) {
            if (!(*screen)->isShown()) continue;
            for (const auto& rect : (*screen)->getAllInChildren<Rect>()) {
                const Object& object = rect->object();
                if (object.isUnder(band->object()) || band->object().isUnder(object)) continue;
                const auto text = object.get<Text>();
                const auto image = object.get<Image>();
                const bool isRead = (text && !text->plainText().empty()) || (image && image->keepsAspect);
                const Box box = rect->worldBox();
                if ((isRead || object.get<Control>()) && !box.within(covering).isEmpty()) {
                    covered.push_back(
                        concat(object.path(), " ", box.min.x, " ", box.min.y, " to ", box.max.x, " ", box.max.y));
                }
            }
        }
        return covered;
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

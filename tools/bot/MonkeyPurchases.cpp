// The monkey's checks of the rules of purchases, at every step.
#include <algorithm>

#include "battle/hero/Player.h"
#include "bot/Monkey.h"
#include "core/run/LoadPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWaitView.h"
#include "session/Session.h"

namespace ember {
namespace {

// Matches anywhere inside a text, so a label that holds the words among others still counts.
bool seesAny(const std::vector<std::string>& texts, std::string_view part) {
    return std::ranges::any_of(texts, [part](const std::string& text) { return text.find(part) != text.npos; });
}

}  // namespace

// Compares the ledger and the save with the snapshot that the previous call left in `seen_`, then
// moves the snapshot on. The two request fields pass through unchanged, because
// `checkPaymentWords` keeps them.
void Monkey::checkLedger() {
    const Payment::Ledger& ledger = Payment::self->ledger();
    const Data& data = *Data::self;
    const bool isHeroDead = Player::self && Player::self->curStateType == Player::StateType::Dead;
    Purchases now{.bridge = Payment::self.get(),
                  .successes = ledger.successes,
                  .delivered = ledger.delivered,
                  .keptRevives = ledger.keptRevives,
                  .payNum = data.savePayNum,
                  .kept = data.saveKeptReviveNum,
                  .requestId = seen_.requestId,
                  .isWithinPatience = seen_.isWithinPatience,
                  .isHeroDead = isHeroDead};
    // A game that starts again has a bridge of its own, whose ledger starts again too.
    if (seen_.bridge != now.bridge || now.successes < seen_.successes) {
        // Differences between two games mean nothing, so the new state is only taken as the next
        // starting point. Clearing the request id keeps a request of the old game from passing for
        // an answered one.
        seen_ = now;
        seen_.requestId = 0;
        return;
    }
    // The totals must balance: 3 successes with 2 delivered and 1 kept pass, 3 with 2 and 0 do
    // not.
    if (now.successes != now.delivered + now.keptRevives) {
        breakRule(concat("a success brought neither its goods nor a kept revive (", now.successes, " successes, ",
                         now.delivered, " delivered, ", now.keptRevives, " kept)"));
    }
    // The save outlives a game, so its numbers are judged by their change. If `savePayNum` goes
    // from 3 to 5 while successes go from 2 to 3, two purchases were counted for one success.
    // Counting fewer passes.
    const int successes = now.successes - seen_.successes;
    if (now.payNum - seen_.payNum > successes) {
        breakRule(concat("a purchase was counted without a success (", now.payNum - seen_.payNum, " counted, ",
                         successes, " successes, pay point ", Payment::self->payPointI, ")"));
    }
    const int keptBySuccess = now.keptRevives - seen_.keptRevives;
    if (now.kept - seen_.kept > keptBySuccess) breakRule("a revive was kept without a success");
    if (now.kept - seen_.kept < keptBySuccess) breakRule("a kept revive did not reach the save");
    const auto victory = UiMgr::self ? UiMgr::self->GameWinPanelTF : nullptr;
    if (victory && victory->isShown() && seen_.isHeroDead && !isHeroDead) {
        breakRule("a fallen hero stood up on the victory screen");
    }
    seen_.successes = now.successes;
    seen_.delivered = now.delivered;
    seen_.keptRevives = now.keptRevives;
    seen_.payNum = now.payNum;
    seen_.kept = now.kept;
    seen_.isHeroDead = isHeroDead;
}

// Says nothing while no request waits, once its bound has passed, or while the Android side or the
// loading panel hides the screen.
void Monkey::checkPaymentWaitIsSeen() {
    const PaymentRequest* waiting = Payment::self->inFlight();
    if (!waiting || !waiting->isWithinPatience() || Android::coversGame()) return;
    const auto loading = UiMgr::self->loadPanel;
    if (loading && loading->isShown()) return;
    const Ref<PaymentWaitView> view = Payment::self->shownView();
    const std::string words = game_.seenPaymentWords();
    // A view that is noticing may say something else than the buying words, but some payment words
    // must be seen in either case.
    if (!view || (!view->isNoticing() && words.find(PaymentWait::buying(waiting->good)) == std::string::npos) ||
        words.empty()) {
        breakRule(concat("the wait for “", waiting->good, "” was said nowhere that could be seen (its band: ",
                         view ? view->object().path() : "none", ")"));
    }
}

// Works on transitions: it compares the request in flight with the id and patience seen last time,
// where id 0 stands for no request. Going from id 4 to 5 in one step is both an answer and a new
// request.
void Monkey::checkPaymentWords() {
    const PaymentRequest* waiting = Payment::self->inFlight();
    const int id = waiting ? waiting->id : 0;
    const bool isWithinPatience = waiting && waiting->isWithinPatience();
    const bool isNew = id != 0 && id != seen_.requestId;
    const bool hasPassedItsBound = id != 0 && id == seen_.requestId && seen_.isWithinPatience && !isWithinPatience;
    const bool isAnswered = seen_.requestId != 0 && id != seen_.requestId;
    // Stored before the early return, so that each change is judged once.
    seen_.requestId = id;
    seen_.isWithinPatience = isWithinPatience;
    if (!isNew && !hasPassedItsBound && !isAnswered) return;

    // Looked at only when something changed: reading every text of the screen at every step would be slow.
    const std::vector<std::string> texts = game_.texts();
    if (isNew && isWithinPatience && !seesAny(texts, PaymentWait::buying(waiting->good))) {
        breakRule(concat("the request for “", waiting->good, "” did not say that it had started"));
    }
    if (hasPassedItsBound && !seesAny(texts, PaymentWait::gaveUpHeading)) {
        breakRule(concat("the wait for “", waiting->good, "” passed its bound without a word"));
    }
    // When a new request replaced the answered one in the same step, words of waiting may rightly
    // belong to the new one, so that case is left out.
    if ((hasPassedItsBound || (isAnswered && !isNew)) && seesAny(texts, "正在购买")) {
        breakRule("a screen still said that it waited for the store");
    }
}

}  // namespace ember

/*
 * Shows and hides the payment bands and finds the one to speak on. Screens are siblings drawn in
 * order, so a later one lies in front, and a screen counts as a page if it holds a page band.
 * Waits and notices share the same text: a notice replaces a wait, and while notice_ runs, calls
 * to show or clear a wait change nothing. All words go through say, which then moves the band off
 * what it would cover.
 */
#include "services/payment/PaymentWaitView.h"

#include "core/ui/Panel.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"

namespace ember {

namespace {

// A band is hidden while it has nothing to say, so the search must take in hidden objects too, or
// a quiet page would not count as a page.
Ref<PaymentWaitView> pageBandOf(const Object& screen) {
    for (const Ref<PaymentWaitView>& view : screen.getAllInChildren<PaymentWaitView>(Search::All)) {
        if (view->isPageBand) return view;
    }
    return nullptr;
}

/// The screens that are up and drawn before `screen`, from the last page on: what its words lie over.
std::vector<const Object*> screensUnder(const Object& screen) {
    std::vector<const Object*> under;
    if (!screen.parent()) return under;
    for (const Object* other : screen.parent()->children()) {
        if (other == &screen) break;
        if (!other->isShown()) continue;
        // A page hides all that was drawn before it. With page A, popup B, page C and popup D up
        // in that order, the list is cleared at C and ends as C and D.
        if (pageBandOf(*other)) under.clear();
        under.push_back(other);
    }
    return under;
}

/// Something on those screens that a player reads or taps lies within `box`.
bool coversAnything(const std::vector<const Object*>& screens, const Box& box) {
    for (const Object* screen : screens) {
        for (const Ref<Rect>& rect : screen->getAllInChildren<Rect>()) {
            const Object& object = rect->object();
            const auto text = object.get<Text>();
            const auto image = object.get<Image>();
            // An image counts only if it keeps its aspect, so that a stretched background does not
            // rule out every height. Controls count below even with no text.
            const bool isRead = (text && !text->plainText().empty()) || (image && image->keepsAspect);
            if ((isRead || object.get<Control>()) && !rect->worldBox().within(box).isEmpty()) return true;
        }
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(PaymentWaitView)

Ref<PaymentWaitView> PaymentWaitView::of(const Ref<Component>& asker) {
    if (!asker) return nullptr;
    for (const Ref<PaymentWaitView>& view : asker->object().getAllInChildren<PaymentWaitView>(Search::All)) {
        // Page bands are passed over here; ofFrontPage looks for those, and by what is in front
        // instead of by who asked.
        if (!view->isPageBand) return view;
    }
    return nullptr;
}

Ref<PaymentWaitView> PaymentWaitView::ofFrontPage() {
    // The shared band serves only as a way to the list of screens, so without it no page is found.
    const Ref<Object> root = shared ? shared->object().parent() : nullptr;
    const Object* screens = root ? &screenOf(*root) : nullptr;
    if (!screens || !screens->parent()) return nullptr;
    const std::vector<Object*>& all = screens->parent()->children();
    for (auto screen = all.rbegin(); screen != all.rend(); ++screen) {
        if (!(*screen)->isShown()) continue;
        // A page whose bar is hidden is passed over, and the search goes on to the screens behind
        // it.
        if (Ref<PaymentWaitView> band = pageBandOf(**screen); band && band->object().parent()->isShown()) return band;
    }
    return nullptr;
}

void PaymentWaitView::onCreate() {
    if (!isShared) return;
    // It starts shown, so as to be found before anything waits.
    shared = this;
    object().hide();
}

void PaymentWaitView::onEnable() {
    if (covers && object().isShown()) covers->hide();
}

void PaymentWaitView::onDisable() {
    // What the band stood in for comes back whenever the band goes, so the code that hides it need
    // not restore anything.
    if (covers) covers->show();
    object().hide();
}

/// A page covers the whole screen, so a band on a screen drawn before a page that is up cannot be read.
bool PaymentWaitView::isSeen() const {
    const Ref<Object> parent = object().parent();
    // The parent is tested and not the band itself, which may still be hidden when the caller asks
    // whether it could be read.
    if (parent && !parent->isShown()) return false;
    const Object& screen = screenOf(object());
    if (!screen.parent()) return true;
    const std::vector<Object*>& all = screen.parent()->children();
    for (auto later = all.rbegin(); later != all.rend() && *later != &screen; ++later) {
        if ((*later)->isShown() && pageBandOf(**later)) return false;
    }
    return true;
}

void PaymentWaitView::showWaiting(const PaymentRequest& request) {
    // A wait that arrives during a notice is dropped, not queued. It appears only if this is
    // called again once the notice is over.
    if (!isNoticing()) say(PaymentWait::heading, PaymentWait::buying(request.good));
}

void PaymentWaitView::clearWaiting() {
    if (!isNoticing()) object().hide();
}

void PaymentWaitView::notice(std::string heading, std::string words) {
    // The old timer has to stop first, or it would hide the new words before their time.
    notice_.stop();
    say(heading, words);
    notice_ = run(endNotice());
}

void PaymentWaitView::endNoticeNow() {
    notice_.stop();
    notice_ = {};
    object().hide();
}

void PaymentWaitView::say(const std::string& heading, const std::string& words) {
    if (title) {
        title->text = heading;
        line->text = words;
    } else {
        line->text = concat(heading, "，", words);
    }
    object().show();
    standClear();
}

void PaymentWaitView::standClear() {
    if (heights.empty()) return;
    Rect& rect = Rect::of(object());
    const std::vector<const Object*> under = screensUnder(screenOf(object()));
    for (const float height : heights) {
        // With heights 100 and 180, the band is tried at y -100, then at -180. The position has to
        // be set before the test, since worldBox is read from it.
        rect.setAnchoredPosition(Vec2{rect.anchoredPosition().x, -height});
        if (!coversAnything(under, rect.worldBox())) return;
    }
    // Every height covered something, and the loop has left the band at the last one, so it goes
    // back to the first.
    rect.setAnchoredPosition(Vec2{rect.anchoredPosition().x, -heights[0]});
}

Sequence PaymentWaitView::endNotice() {
    // Unscaled time lets the notice end even while the game's time is slowed or stopped.
    co_await unscaledSeconds(PaymentWait::noticeSeconds);
    object().hide();
}

}  // namespace ember

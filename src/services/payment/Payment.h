#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/payment/PaymentWait.h"

namespace ember {

class PaymentWaitView;

/// One purchase that the store has been asked for, from the tap that asked to its answer.
struct PaymentRequest {
    int id = 0;  // counted from the start of the game
    int payPoint = 0;
    /// The good as the screen that sells it names it.
    std::string good;
    /// The screen that asked, and the view on it that says what the request waits for, if it has one of its own.
    Ref<Component> asker;
    Ref<PaymentWaitView> view;
    /// What a success grants, and what a failure does.
    Action succeed, lose;
    /// Set for a revive: while it is false, a success keeps the revive for the hero's next fall.
    std::function<bool()> isReviveWanted;
    /// Seconds of the game's own foreground: the store's screen, over the game, is the player's time.
    double waited = 0;
    /// The player has been told that no screen waits for it any more.
    bool isGivenUp = false;

    /// Steps add up to the bound with a rounding error of their own.
    bool isWithinPatience() const { return waited < PaymentWait::patienceSeconds - 1e-6; }
};

/// Every purchase with real money goes through here, one at a time. The caller's success action grants the goods and
/// saves. Off Android a purchase succeeds at once.
class Payment : public Component {
public:
    static inline Ref<Payment> self;

    /// A request waits for its answer, with no time-out. Further requests are turned away meanwhile, saying why.
    bool isPaying = false;
    int payPointI = 0;

    /// Who asks, and for what, beyond the pay point.
    struct Asked {
        std::string good;                      // empty: the name in the pay-point table
        Ref<Component> asker;                  // its own view, if it has one, shows the wait
        std::function<bool()> isReviveWanted;  // for a revive, see `PaymentRequest`
    };

    /// What the store has answered and what came of it, since the game started.
    struct Ledger {
        int successes = 0;  // taken for a request that had not succeeded yet
        int delivered = 0;  // whose success action ran
        int keptRevives = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onApplicationPause(bool isPaused) override { isInBackground_ = isPaused; }

    /// Also notes that the player has asked for a purchase, whatever comes of it. Returns the id of the request if it
    /// now waits for the store, else 0.
    int SetBuy(int payPoint, Action succeedAction, Asked asked = {});
    /// Each action runs at most once. A success that comes late, after a failure, still runs `succeedAction`.
    int SetBuy(int payPoint, Action succeedAction, Action loseAction, Asked asked = {});

    void handleResult(const std::string& result);
    SCENE_MESSAGES(handleResult)

    /// The request that waits for the store's answer, if any.
    const PaymentRequest* inFlight() const { return isPaying && request_ ? &*request_ : nullptr; }
    /// That request waits, and not yet for longer than a screen holds the player for it. The bridge still waits after.
    bool holds(int requestId) const;
    /// Another screen now waits for that request, and shows it.
    void handOver(int requestId, const Ref<Component>& asker);
    /// True while a request waits, telling the player what for, on the view of `asker` if it has one: the bridge takes
    /// one request at a time.
    bool turnsAway(const Ref<Component>& asker = {});
    /// The same for a back key that would act, while the request waits within its patience: the store's own screen
    /// takes the key while it asks, and one that has not answered for that long is not asking any more.
    bool turnsAwayBackKey();
    const Ledger& ledger() const { return ledger_; }
    /// Where the request in flight is said now, if anywhere.
    Ref<PaymentWaitView> shownView() const { return shownView_; }
    /// Says it on the view that `asker` has of its own while that is on screen, else in the one-line tip. What was said
    /// of the request in flight goes once that request has its answer.
    void tell(const Ref<Component>& asker, std::string heading, std::string words, bool isOfRequestInFlight = true);

    /// The price in yuan on this build's channel; 0 for an unknown pay point.
    float GetRmb(int payPoint) const;

    void ExitGame() const;
    std::string GetAbout() const;
    std::string GetHelp() const;
    bool GetIsMoreGame() const;
    void SetMoreGame() const;

private:
    int request(int payPoint, Action succeedAction, Action loseAction, Asked asked);
    void deliver();
    void recordSpend() const;
    void countPurchase(int payPoint) const;
    /// Where the player reads about the request: its own view while that can be seen, else the top bar of the page in
    /// front, else the one over every screen.
    Ref<PaymentWaitView> viewOf(const PaymentRequest& request) const;
    void showWait();
    /// Takes back what was said of the request that has just been answered.
    void withdrawWords();

    /// The last accepted request, until it succeeds: a success may still come after a failure.
    std::optional<PaymentRequest> request_;
    int lastId_ = 0;
    bool isInBackground_ = false;
    Ledger ledger_;
    Ref<PaymentWaitView> shownView_;
    /// Where the last words of the request in flight went: a view's notice, or the tip of that count.
    Ref<PaymentWaitView> noticedOn_;
    int tipCount_ = -1;
};

}  // namespace ember

#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

/// What the player is told while a payment waits for the store's answer, and how long a screen holds them for it. The
/// bridge itself waits for as long as it takes; a screen holds the player for a request of its own, saying so, for
/// `patienceSeconds` at most, and then lets them go on. A success that comes later still runs as its request says.
class PaymentWait {
public:
    static constexpr double patienceSeconds = 60;

    /// The heading of a screen that waits.
    static constexpr const char* heading = "等待支付结果";
    /// The one line of a screen that waits for what it asked for itself.
    static constexpr const char* pleaseWait = "支付确认中，请稍候…";
    /// For a screen that has stopped waiting: a success that comes later still brings the goods.
    static constexpr const char* gaveUp = "支付暂时没有结果，先继续游戏吧！支付成功后，物品会自动到账。";
    /// What a screen that waits says it waits for: the good's name from the pay-point table.
    static std::string buying(int payPoint);
    /// For a purchase or a key that the waiting payment has turned away: names the good that it waits for.
    static std::string stillWaiting(int pendingPayPoint);

    /// Shows the one-line tip, when the game has one.
    static void tell(std::string tip);
    /// The tip that the pending payment still waits.
    static void tellStillWaiting();
    /// Once the payment has its answer, that tip would say what is no longer so: it goes, if it is still up.
    static void answered();

    /// Runs `request`, and waits for what it asks if the bridge takes it. A request that the bridge drops leaves this
    /// waiting for what it was.
    void ask(const Action& request);
    void reset() { askedAt_.reset(); }
    /// The request that this waits for is still unanswered, and not yet for `patienceSeconds`.
    bool holds() const;

private:
    std::optional<double> askedAt_;  // names the request: the bridge takes one at a time
};

}  // namespace ember

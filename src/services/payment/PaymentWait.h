#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace ember {

/// A screen's wait for the store's answer to a request of its own. The bridge waits for ever; a screen holds the player
/// only for a while, saying so, and then lets them go on. A success that comes later still runs as its request says.
class PaymentWait {
public:
    /// What a screen says while the store has not answered.
    static constexpr const char* words = "支付确认中，请稍候…";
    static constexpr double longestSeconds = 60;

    /// A request is pending, and was made less than `longestSeconds` ago.
    static bool isAnyHolding();

    /// Runs `request`, and waits for what it asks if the bridge takes it. A request that the bridge drops leaves this
    /// waiting for what it was.
    void ask(const Action& request);
    void reset() { askedAt_.reset(); }
    /// The request that this waits for is still unanswered, and not yet for `longestSeconds`.
    bool holds() const;

private:
    std::optional<double> askedAt_;  // names the request: the bridge takes one at a time
};

}  // namespace ember

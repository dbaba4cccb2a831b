#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Turns a spend that has failed for lack of coins or diamonds into the purchase of a pack:
/// `TopUp{.currency = Diamonds, .cost = price, .retry = [] { ... }}.offer();`
struct TopUp {
    enum class Currency { Coins, Diamonds };
    /// When a special user gets the treasure bag in place of the rest. What is bought there retries nothing.
    enum class Bag { ForSpecialUsers, InPlaceOfConfirmation, Never };

    Currency currency = Currency::Coins;
    /// The whole cost of the step, which a diamond pack must cover by itself.
    int cost = 0;
    Bag bag = Bag::ForSpecialUsers;
    /// Asks even in a build that does not confirm top-ups.
    bool alwaysConfirms = false;
    /// The screen's page logs: just before the payment, and just before the pack is credited.
    Action onPaying = {};
    Action onPaid = {};
    /// Tries the spend once more.
    Action retry = {};

    void offer() const;
};

}  // namespace ember

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

struct PaymentRequest;

/// The words of a purchase that waits for the store, and how long a screen holds the player for it. The bridge itself
/// waits for as long as it takes; a screen holds the player for a request of its own, saying so, for `patienceSeconds`
/// of the game's own time at most, and then lets them go on. A success that comes later still brings the good.
class PaymentWait {
public:
    static constexpr double patienceSeconds = 60;
    /// How long a notice stays up.
    static constexpr double noticeSeconds = 3;

    /// The heading of a screen that waits, and of one that no longer does.
    static constexpr const char* heading = "等待支付结果";
    static constexpr const char* gaveUpHeading = "支付暂无结果";
    /// A request that could not be sent: nothing waits.
    static constexpr const char* cannotAskHeading = "无法发起支付";
    static constexpr const char* unavailable = "支付服务暂不可用，请稍后再试";

    /// What a screen that waits says it waits for.
    static std::string buying(const std::string& good);
    /// Once no screen waits any more: what a success that comes later will bring, and when.
    static std::string gaveUp(const PaymentRequest& request);
    /// For a purchase or a key that the waiting request has turned away.
    static std::string stillWaiting(const std::string& good);
    /// The good of a pay point as the pay-point table names it.
    static std::string nameOf(int payPoint);
};

}  // namespace ember

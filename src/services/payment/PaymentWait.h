#pragma once

#include <string>

/// What the player is told while a payment waits for the store's answer, and how long a screen holds them for it.
/// The bridge itself waits for as long as it takes; a screen gives the player back after `patienceSeconds`.
namespace ember::PaymentWait {

constexpr double patienceSeconds = 30;

/// The heading of a screen that waits.
constexpr const char* heading = "等待支付结果";
/// What a screen that waits says it waits for: the good's name from the pay-point table.
std::string buying(int payPoint);
/// For a purchase or a key that the waiting payment has turned away: names the good that it waits for.
std::string stillWaiting(int pendingPayPoint);
/// For a screen that has stopped waiting: a success that comes later still brings the goods.
constexpr const char* gaveUp = "支付暂时没有结果，先继续游戏吧！支付成功后，物品会自动到账。";

/// Shows the one-line tip, when the game has one.
void tell(std::string tip);
/// The tip that the pending payment still waits.
void tellStillWaiting();
/// Once the payment has its answer, that tip would say what is no longer so: it goes, if it is still up.
void answered();

}  // namespace ember::PaymentWait

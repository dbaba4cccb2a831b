/*
 * Tests the network in two stages, one ping at a time, advanced by onFrame after StartPing. A
 * stage is open while its seconds are above zero; probe closes it, and the next frame moves on to
 * the log server unless the resolver failed. A resolver that times out ends the test with
 * "70001-1".
 */
#include "services/interface/OrvoPing.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "services/FlagText.h"

namespace ember {

REGISTER_COMPONENT_AS(OrvoPing, "NSDKInterface.Helper.OrvoPing")

void OrvoPing::StartPing(std::function<void(const std::string&)> callback) {
    mCallback = std::move(callback);
    IsStart = true;
}

void OrvoPing::onFrame() {
    if (!IsStart || IsFinish) return;
    if (DNSTime > 0) {
        const int status = probe(dnsHost, DNSTime);
        if (status == STATUS_TIMEOUT || status == STATUS_ERROR) finish(concat("70001-", status));
    } else if (NQIPTime > 0) {
        const int status = probe(logServerHost, NQIPTime);
        if (status != STATUS_UNKOWN) finish(status == STATUS_SUCCESS ? "" : concat("70002-", status));
    }
}

int OrvoPing::probe(const std::string& host, float& secondsLeft) {
    if (!PingObj) PingObj = Network::ping(host);
    // Unscaled time keeps the limit in real seconds, even if the game clock is slowed or stopped.
    secondsLeft -= static_cast<float>(Clock::unscaledDeltaTime());
    Console::log(concat(PingObj->milliseconds, ", ", host, ", ", flagText(PingObj->isDone)));
    if (!PingObj->isDone && secondsLeft > 0) return STATUS_UNKOWN;

    // Closes the stage even when the answer came early, which is what lets onFrame go on.
    secondsLeft = -1;
    const TransferHandle ping = std::exchange(PingObj, {});
    if (!ping->isDone) return STATUS_TIMEOUT;
    return ping->milliseconds < 0 ? STATUS_ERROR : STATUS_SUCCESS;
}

void OrvoPing::finish(const std::string& result) {
    // Set before the callback, so that onFrame cannot report twice.
    IsFinish = true;
    if (mCallback) mCallback(result);
}

}  // namespace ember

// The stand-in's payment SDK.

#include "desktop/android/AndroidStandIn.h"
#include "desktop/android/StandInSheet.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "services/SdkClasses.h"

namespace ember {
namespace {

// The payment side expects a bare text, not the JSON that the game center sends: "1" for paid and
// "2" for not paid.
void answerCharge(bool isPaid) {
    Android::sendMessage("Payment", "handleResult", isPaid ? "1" : "2");
}

// Passed to the exit question as its callback; declining just closes the sheet and the game goes
// on.
void quitIf(bool isAgreed) {
    if (isAgreed) Platform::requestQuit();
}

}  // namespace

void AndroidStandIn::definePayment() {
    JavaClass& sdk = classes_[SdkClasses::payment];
    sdk.accept({"onCreate", "initOperator", "setMobileNet", "startMoreGame", "pause", "setMapid"});
    sdk.define("doCharge", [this](const Arguments& arguments) { charge(arguments[0].asInt()); });
    // A constant that tells nothing about a charge. The outcome reaches the game through
    // answerCharge.
    sdk.define("getResult", [] { return -1; });
    sdk.define("isMusicon", [] { return true; });
    sdk.define("getBwc", [this] { return settings.specialUser; });
    sdk.define("IsHaveInternet", [this] { return settings.network != Reachability::None; });
    sdk.define("haveMoreGame", [] { return false; });
    sdk.define("getaboutstr", [] { return standInTexts()["about"]; });
    sdk.define("gethelpstr", [] { return standInTexts()["help"]; });
    sdk.define("exitGame", [] { StandInSheet::open("question", standInTexts()["exit"], quitIf); });
}

// Success and Failure are answered before this returns, Never leaves the game without an answer,
// and Ask answers when the sheet is closed.
void AndroidStandIn::charge(int payPoint) const {
    switch (settings.payment) {
        case StandInSettings::Outcome::Success: return answerCharge(true);
        case StandInSettings::Outcome::Failure: return answerCharge(false);
        case StandInSettings::Outcome::Never: return;
        case StandInSettings::Outcome::Ask:
            const Json& goods = standInTexts()["goods"];
            // A channel without prices of its own uses the whole "General" list. The choice is
            // made per channel, not per good: a pay point absent from a channel's own list is not
            // sought in "General" but shown as the unknown good, which can still be bought.
            const Json* priced = goods.find(settings.channel);
            const Json* good = (priced ? *priced : goods["General"]).find(concat(payPoint));
            StandInSheet::open("payment", good ? *good : standInTexts()["unknownGood"], answerCharge);
    }
}

}  // namespace ember

/*
 * Forwards payment calls to the Java SDK class through one handle, mJavaClass, which
 * initPaymentSDK fills on Android alone. Queries that find the handle empty answer a fixed
 * default, so a query made before initPaymentSDK gets the same answer as one made where there is
 * no SDK. A charge only reports here whether it was sent.
 */
#include "services/payment/PaymentSDK.h"

#include <utility>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/platform/Platform.h"
#include "services/SdkClasses.h"

namespace ember {

PaymentSDK& PaymentSDK::getInstance() {
    return perGame<PaymentSDK>();
}

void PaymentSDK::initPaymentSDK() {
    if (!Platform::isAndroid()) return;
    // The flag is set by the same call that tests it, so a second call logs and leaves the handle
    // and the Java side as they are.
    if (std::exchange(isCreated, true)) return Console::log("already created");
    mJavaClass = AndroidClass(SdkClasses::payment);
    callWithActivity("onCreate");
}

bool PaymentSDK::doCharge(int payPoint) const {
    return mJavaClass.call("doCharge", payPoint).isAnswered();
}

int PaymentSDK::getResult(int payPoint) const {
    return mJavaClass ? mJavaClass.call("getResult", payPoint).asInt(PaymentResultCode::PAYMENT_NORESULT)
                      : PaymentResultCode::PAYMENT_NORESULT;
}

bool PaymentSDK::isMusic() const {
    return !mJavaClass || mJavaClass.call("isMusicon").asBool();
}

bool PaymentSDK::GetBwc() const {
    return mJavaClass ? mJavaClass.call("getBwc").asBool() : Platform::isEditor();
}

void PaymentSDK::SetInitOperator() {
    // The handle is tested first: a call that comes before initPaymentSDK leaves isOperator false,
    // and a later one can still reach the SDK.
    if (mJavaClass && !std::exchange(isOperator, true)) callWithActivity("initOperator");
}

void PaymentSDK::SetMobileNet(bool isOn) const {
    mJavaClass.tell("setMobileNet", Android::activity, isOn);
}

bool PaymentSDK::GetIsHaveInternet() const {
    return !mJavaClass || mJavaClass.call("IsHaveInternet", Android::activity).asBool();
}

bool PaymentSDK::haveMoreGame() const {
    return mJavaClass && mJavaClass.call("haveMoreGame").asBool();
}

void PaymentSDK::callWithActivity(std::string_view method) const {
    mJavaClass.tell(method, Android::activity);
}

}  // namespace ember

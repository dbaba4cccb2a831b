#pragma once

#include "engine/platform/Android.h"

namespace ember {

struct PaymentResultCode {
    static constexpr int PAYMENT_SUCCESS = 1, PAYMENT_FAILED = 2, PAYMENT_NORESULT = -1;
    static constexpr const char* CHARGE_SUCCESS = "1";
    static constexpr const char* CHARGE_FAILED = "2";
};

/// The calls of the store's payment SDK. Where there is no such SDK, each does nothing or answers a fixed default.
class PaymentSDK {
public:
    static PaymentSDK& getInstance();

    void initPaymentSDK();
    /// The answer comes later, to `Payment::handleResult`. False if the SDK was not reached, and nothing was asked.
    bool doCharge(int payPoint) const;
    int getResult(int payPoint) const;

    bool isMusic() const;
    /// Whether the player is a special user, who is shown offer bags instead of being charged directly.
    bool GetBwc() const;
    /// Only the first call of a run reaches the SDK.
    void SetInitOperator();
    void SetMobileNet(bool isOn) const;
    bool GetIsHaveInternet() const;

    bool haveMoreGame() const;
    void startMoreGame() const { callWithActivity("startMoreGame"); }
    void exitGame() const { callWithActivity("exitGame"); }
    void pause() const { callWithActivity("pause"); }
    void setHandleName() const {}

private:
    void callWithActivity(std::string_view method) const;

    AndroidClass mJavaClass;
    bool isCreated = false;
    bool isOperator = false;
};

}  // namespace ember

/*
 * Picks an implementation for each facade module: the editor one if Platform::isEditor says so,
 * else the device one, whatever the device. Callers see only the interfaces, whose doInit or Init
 * does nothing by default for payment, log and analytics. A device method with nothing behind it
 * logs that through printNotImpl and, if it must return something, gives a neutral value.
 */
#include "services/sdk/ZELControl.h"

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/SdkClasses.h"

namespace ember::ZELControl {
namespace {

void printNotImpl(std::string_view method) {
    // The names follow the order of KPlatType, which indexes them: mPlat is CN, value 2, and gives
    // the third. A new platform needs its name at the same place.
    const Table<const char*> platformNames = {"VX", "IOS", "CN"};
    Console::error(concat(method, "方法在平台(", platformNames[static_cast<int>(mPlat)], ")没有实现"));
}

class User_Editor : public IUser {
    void doInit(SDKCallbackInf& /*inf*/) override {}
    int getNeverReadMailNum() override { return 1; }
    std::string getCountry() override { return "CN"; }
};

class User_CN : public IUser {
    /// The game's own bridge starts the game center too, with the game's id. The SDK expects both. A package without
    /// these SDKs still has its adverts.
    void doInit(SDKCallbackInf& /*inf*/) override {
        constexpr int facadeAppId = 100100;
        // Both handles live only for this call; nothing later in the class needs them.
        const AndroidClass account(SdkClasses::account);
        // The channel id is only logged, so a missing account class does not hold up the game
        // center below.
        if (account) Console::log("cid=" + account.call("getChannelId").asString());
        const AndroidClass gameCenter(SdkClasses::gameCenter);
        gameCenter.tell("initAPIT", Android::activity, facadeAppId, "");
        gameCenter.tell("doInit", 1, "");
    }

    int getNeverReadMailNum() override {
        printNotImpl("getNeverReadMailNum");
        return 0;
    }

    std::string getCountry() override { return Device::country(); }
};

class Payment_Editor : public IPayment {};

class Payment_CN : public IPayment {
    // Starts nothing on a device beyond the log line. Charges go out through PaymentSDK, which has
    // its own start.
    void doInit() override { printNotImpl("doInit"); }
};

class Log_Editor : public ILog {};

class Log_CN : public ILog {
    void Init() override { mJava = AndroidClass(SdkClasses::log); }

    AndroidClass mJava;
};

class Analy_Editor : public IAnaly {};
// Inherits the empty Init, so starting analytics has no effect on a device, just as in the editor.
class Analy_Not : public IAnaly {};

// Both classes must derive from Interface, since either is returned as a reference to it.
template <class Interface, class InEditor, class OnDevice>
Interface& chosen() {
    if (Platform::isEditor()) return perGame<InEditor>();
    return perGame<OnDevice>();
}

}  // namespace

IUser& getUserImpl() {
    return chosen<IUser, User_Editor, User_CN>();
}

IPayment& getPayImpl() {
    return chosen<IPayment, Payment_Editor, Payment_CN>();
}

ILog& getLogImpl() {
    return chosen<ILog, Log_Editor, Log_CN>();
}

IAnaly& getAnalyImpl() {
    return chosen<IAnaly, Analy_Editor, Analy_Not>();
}

}  // namespace ember::ZELControl

/*
 * Chooses the implementation of the account and compliance services, and forwards the calls to the
 * game center's Java class on a device. Requests with an answer pass on an object and method name,
 * and report only whether the call went out.
 */
#include "services/interface/ICommon.h"

#include "engine/platform/Android.h"
#include "engine/platform/Platform.h"
#include "services/SdkClasses.h"

namespace ember {
namespace {

namespace AndroidHelperInner {
/// Empty where the SDK is absent.
AndroidClass CommonAPI() {
    return AndroidClass(SdkClasses::gameCenter);
}
}  // namespace AndroidHelperInner

// Overrides the record number alone. The inherited defaults refuse the other requests, so callers
// in the editor take their path for a missing SDK.
class Common_Editor : public ICommon {
    std::string getGameLicense() override { return "备案号-PC测试"; }
};

class Common_CN : public ICommon {
    bool AccountCancellation(const std::string& objectName, const std::string& methodName) override {
        return ask("AccountLogout", {objectName, methodName}).isAnswered();
    }

    bool OpenWebPagePort(const std::string& url, const std::string& closeCBObjName,
                         const std::string& closeCBMethodName) override {
        return ask("showPortH5Page", {url, closeCBObjName, closeCBMethodName}).isAnswered();
    }

    std::string getGameLicense() override { return ask("getGameRecordPermit").asString(); }
    void ShowPersionInfo(const std::string& nickname) override { ask("ShowPersionInfo", {nickname}); }
    void ShowSDKInfo() override { ask("ShowSDKInfo"); }

    // The method names must match those of the Java class, which can differ from the C++ ones:
    // AccountCancellation calls "AccountLogout". Without the SDK an empty answer comes back.
    static AndroidAnswer ask(std::string_view method, const Json::Items& arguments = {}) {
        const AndroidClass sdk = AndroidHelperInner::CommonAPI();
        return sdk ? sdk.callWith(method, arguments) : AndroidAnswer();
    }
};

}  // namespace

std::unique_ptr<ICommon> ICommon::forThisPlatform() {
    if (Platform::isEditor()) return std::make_unique<Common_Editor>();
    return std::make_unique<Common_CN>();
}

}  // namespace ember

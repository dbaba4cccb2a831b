/*
 * Turns requests to the game center into calls with C++ callbacks. For a request with an answer it
 * creates a receiver object, passes that object's name and ResultReceiver::METHOD to the ICommon
 * implementation, and the Java side replies by messaging the object. When a request does not go
 * out, no reply will come, so the caller here has to deal with the receiver itself.
 */
#include "services/interface/NCommonAPI.h"

#include "engine/base/PerGame.h"
#include "engine/platform/Android.h"
#include "engine/scene/Registry.h"
#include "services/JsonExtension.h"
#include "services/ResultReceiver.h"
#include "services/SdkClasses.h"
#include "services/interface/ICommon.h"

namespace ember {
namespace {

constexpr const char* recordLookupPage = "https://beian.miit.gov.cn/";

class NSDKInterface_StringCallback : public ResultReceiver {
public:
    static Ref<NSDKInterface_StringCallback> createCallback(std::string_view tag, Callback callback) {
        return objectFor(tag)->add<NSDKInterface_StringCallback>(answering(std::move(callback)));
    }
};

REGISTER_COMPONENT_AS(NSDKInterface_StringCallback, "NSDKInterface.Internal.NSDKInterface_StringCallback")

ICommon& mCommonImpl() {
    // The member initialiser makes the choice of platform when perGame creates this struct, so
    // callers share one implementation.
    struct Chosen {
        std::unique_ptr<ICommon> implementation = ICommon::forThisPlatform();
    };
    return *perGame<Chosen>().implementation;
}

/// Without the SDK there is no page to show, and nothing else to do.
void jumpTo(std::string_view page) {
    // `page` is the name of the Java method to call, not an address.
    AndroidClass(SdkClasses::gameCenter).tell(page);
}

}  // namespace

void NCommonAPI::AccountCancellation(std::function<void(bool)> callback) {
    const auto onAnswer = [callback = std::move(callback)](const std::string& text) {
        // Both {"status":1} and {"status":"1"} count as cancelled. A text without a readable
        // status gives 0, and so a no.
        const int status = JsonExtension::optInt(JsonExtension::parseOrNull(text), "status", 0);
        if (callback) callback(status == 1);
    };
    const auto receiver = NSDKInterface_StringCallback::createCallback("AccountCancellation", onAnswer);
    // An unsent request is answered here with an empty text, which takes the same route as a real
    // reply and tells the callback false.
    if (!mCommonImpl().AccountCancellation(receiver->object().name, ResultReceiver::METHOD)) receiver->OnResult("");
}

void NCommonAPI::OpenBeianWebPage(Action closeCB) {
    const auto onClosed = [closeCB = std::move(closeCB)](const std::string&) {
        if (closeCB) closeCB();
    };
    Object& receiver = NSDKInterface_StringCallback::createCallback("OpenWebPage", onClosed)->object();
    // No page was opened, so the receiver is removed and closeCB is not run.
    if (!mCommonImpl().OpenWebPagePort(recordLookupPage, receiver.name, ResultReceiver::METHOD)) receiver.destroy();
}

std::string NCommonAPI::GetGameLicense() {
    return mCommonImpl().getGameLicense();
}

void NCommonAPI::ShowPersionInfo(const std::string& nickname) {
    mCommonImpl().ShowPersionInfo(nickname);
}

void NCommonAPI::ShowSDKInfo() {
    mCommonImpl().ShowSDKInfo();
}

void UserJumpAPI::jumpUserprivacyPage() {
    jumpTo("jumpUserprivacyPage");
}

void UserJumpAPI::jumpUserServerPage() {
    jumpTo("jumpUserServerPage");
}

}  // namespace ember

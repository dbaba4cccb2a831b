/*
 * Passes each module's start and queries to the implementation that ZELControl chooses, except for
 * Push, which goes straight to the ad module.
 */
#include "services/sdk/Modules.h"

#include <memory>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "services/ads/NAdsAPI.h"
#include "services/sdk/ZELControl.h"
#include "services/sdk/receivers/SDKCallbackInf.h"

namespace ember::ZELModule {

void Payment::Init() {
    ZELControl::getPayImpl().doInit();
}

void User::Init() {
    // The receiver has to exist before doInit, which takes it by reference.
    callback = Object::create("JavaCallback11")->add<SDKCallbackInf>();
    ZELControl::getUserImpl().doInit(*callback);
}

int User::getNeverReadMailNum() const {
    return ZELControl::getUserImpl().getNeverReadMailNum();
}

std::string User::getCountryCode() const {
    return ZELControl::getUserImpl().getCountry();
}

void Analystics::Init() {
    ZELControl::getAnalyImpl().Init();
}

void __LogSender::Init() {
    ZELControl::getLogImpl().Init();
}

void Push::Init() {
    NAdModule::NAdsAPI::InitSDK();
}

void Push::ShowAdAndVideo(int position, AdResultCallback callback) {
    using namespace NAdModule;
    Console::error(concat("ShowAdAndVideo >>> ", position));
    // The callback sits behind a shared pointer so that every copy of this function empties the
    // same one. It is taken out before it runs, so a second answer, even one given from inside the
    // callback, finds nothing to call. Position -1 is answered as a Video and position 6 as an AD.
    const auto answerOnce = [position, waiting = std::make_shared<AdResultCallback>(std::move(callback))](bool ok) {
        const AdResultCallback answer = std::exchange(*waiting, {});
        if (answer) answer(ok, pushTypeAt(position), ok ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
    };
    // The ad module leaves such a request unanswered, and the caller would wait for ever.
    if (NAdsAPI::ShowAd(position, answerOnce) == AdStatus::ERROR) answerOnce(false);
}

}  // namespace ember::ZELModule

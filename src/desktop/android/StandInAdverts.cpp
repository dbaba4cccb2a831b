// The stand-in's advert SDK.

#include "desktop/android/AndroidStandIn.h"
#include "desktop/android/StandInSheet.h"
#include "services/SdkClasses.h"
#include "services/ads/AdDetail.h"

namespace ember {
namespace {

using enum StandInSettings::Outcome;

constexpr int failureCode = 1;

Json parsed(const Json& text) {
    return Json::parse(text.asString()).value();
}

/// Every event hands back the unit's "revert" object.
void sendEvent(const std::string& receiver, const char* method, const Json& unit, const char* problem = nullptr) {
    Json event = Json::object({{"revert", unit["revert"]}});
    if (problem) {
        event.set("code", failureCode);
        event.set("msg", problem);
    }
    Android::sendMessage(receiver, method, event.dump());
}

}  // namespace

void AndroidStandIn::defineAdverts() {
    JavaClass& sdk = classes_[SdkClasses::adverts];
    sdk.accept({"sendNQLog", "sendFirebaseLog", "sendFacebookLog", "log"});
    sdk.define("hasAdType", [] { return true; });
    sdk.define("getDefaultAdConfig", [] { return ""; });
    sdk.define("setEventObjName", [this](const Arguments& arguments) { advertReceiver_ = arguments[0].asString(); });
    sdk.define("getAdConfig", [this](const Arguments& arguments) {
        const Json& config = settings.adConfig;
        Android::sendMessage(arguments[0].asString(), arguments[1].asString(),
                             config.isString() ? config.asString() : config.dump());
    });
    sdk.define("LoadAd", [this](const Arguments& arguments) { loadAdverts(parsed(arguments[1])); });
    sdk.define("ShowAd", [this](const Arguments& arguments) { showAdvert(parsed(arguments[1])); });

    classes_[SdkClasses::chargeDialog].accept({"showSuccess", "showError"});
}

void AndroidStandIn::loadAdverts(const Json& units) const {
    for (const Json& unit : units.items()) {
        if (settings.adLoad == Success) sendEvent(advertReceiver_, "onLoadSuccess", unit);
        if (settings.adLoad == Failure) sendEvent(advertReceiver_, "onLoadFail", unit, "no fill");
    }
}

void AndroidStandIn::showAdvert(const Json& unit) const {
    sendEvent(advertReceiver_, "onStartShow", unit);
    // A banner has no end to report.
    if (settings.video == Never || unit["type"] == numberOf(NAdModule::AdType::Banner)) return;

    const auto finish = [receiver = advertReceiver_, unit](bool isWatched) {
        isWatched ? sendEvent(receiver, "onPlaySuccess", unit) : sendEvent(receiver, "onPlayFail", unit, "not played");
        sendEvent(receiver, "onClose", unit);
    };
    if (settings.video == Failure || settings.videoSeconds <= 0) return finish(settings.video == Success);
    StandInSheet::open("advert", Json::object(), finish)->agreeAfter(settings.videoSeconds);
}

}  // namespace ember

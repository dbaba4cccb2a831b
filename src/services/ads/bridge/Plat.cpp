/*
 * Connects the ad module to the SDK's Java class behind the `IPlat` interface. `CurrentPlat` gives
 * the implementation that does nothing in the editor and the Java one everywhere else. Units cross
 * the border as JSON text and ad types as numbers. The answer to a configuration request comes
 * back through a scene object made for it, not as a return value.
 */
#include "services/ads/bridge/Plat.h"

#include "engine/base/PerGame.h"
#include "engine/platform/Android.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "services/ResultReceiver.h"
#include "services/SdkClasses.h"
#include "services/ads/bridge/LogHelper.h"

namespace ember::NAdModule {
namespace {

class ADStringCallback : public ResultReceiver {
public:
    static Ref<ADStringCallback> newInstance(std::string_view tag, Callback callback) {
        const auto onResult = [callback = std::move(callback)](const std::string& data) {
            callback(data);
            LogHelper::logI("ADStringCallback OnResult: ", data);
        };
        return objectFor(tag)->add<ADStringCallback>(answering(onResult));
    }
};

REGISTER_COMPONENT_AS(ADStringCallback, "NAdModule.Basic.ADStringCallback")

class PlatEmpty : public IPlat {};

class PlatVX : public IPlat {
    bool HasAdType(const std::string& platName, AdType type) override {
        // Without the class no network counts as present, so the configuration parser skips the
        // units instead of pooling them.
        return mJava && mJava.call("hasAdType", platName, numberOf(type)).asBool();
    }

    bool ShowAd(int position, AdType type, const AdDetail& item) override {
        return mJava.call("ShowAd", position, ToJson(type, item).dump()).isAnswered();
    }

    void GetAdConfig(ConfigCallback callback) override {
        if (!mJava) return;
        // Java is told the object and the method to answer to by name, so the receiver must exist
        // before the call.
        const auto receiver = ADStringCallback::newInstance("getADConfig", std::move(callback));
        // A request that never went out has no answer to wait for.
        if (!mJava.call("getAdConfig", receiver->object().name, ResultReceiver::METHOD).isAnswered()) {
            // The empty answer makes `AdHelper::onConfigText` use the cached or built-in
            // configuration and, if both are empty, ask again after 30 seconds.
            receiver->OnResult("");
        }
    }

    std::string GetDefaultAdConfig() override { return mJava ? mJava.call("getDefaultAdConfig").asString() : ""; }

    void LoadAd(AdType poolType, const AdUnits& units) override {
        Json list = Json::array();
        for (const AdUnit& unit : units) list.push(ToJson(poolType, *unit));
        mJava.tell("LoadAd", numberOf(poolType), list.dump());
    }

    void setEventObjName(const std::string& name) override { mJava.tell("setEventObjName", name); }

    void SendNQLog(const std::string& plat, AdType type, int position, const std::string& message,
                   const std::string& unit) override {
        mJava.tell("sendNQLog", plat, numberOf(type), position, message, unit);
    }

    void SendFirebaseLog(const std::string& category, const std::string& action) override {
        mJava.tell("sendFirebaseLog", category, action);
    }

    void SendFacebookLog(const std::string& eventName, const std::string& data) override {
        mJava.tell("sendFacebookLog", eventName, data);
    }

    void log(const std::string& message) override { mJava.tell("log", message); }

    AndroidClass mJava{SdkClasses::adverts};
};

}  // namespace

Json IPlat::ToJson(AdType poolType, const AdDetail& detail) {
    // "type" is the unit's own type, which may differ from that of its pool; the pool's type
    // travels inside "revert".
    Json json = Json::object({
        {"channel", detail.mAdPlat},
        {"type", numberOf(detail.mAdUnitType)},
        {"appId", detail.mAdAppID},
        {"appKey", detail.mAdAppKey},
        {"unit", detail.mAdUnitID},
        {"bottom", detail.bottom},
        {"bgColor", detail.bgColor ? Json(*detail.bgColor) : Json()},
    });
    // The offsets go out as a pair: if just one of them is set, neither is sent.
    if (detail.offsetX && detail.offsetY) {
        json.set("offsetX", *detail.offsetX);
        json.set("offsetY", *detail.offsetY);
    }
    // `LoadEvents::parse` reads this same key from the SDK's messages to learn which unit and pool
    // they concern, so the name must match on both sides.
    json.set("revert", detail.toJson(poolType));
    return json;
}

IPlat& PlatManager::CurrentPlat() {
    if (Platform::isEditor()) return perGame<PlatEmpty>();
    return perGame<PlatVX>();
}

}  // namespace ember::NAdModule

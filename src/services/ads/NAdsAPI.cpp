/*
 * Turns the game's ad calls into requests for the show gate and keeps the module's clock. InitSDK
 * comes first, as it starts the gate and creates the receiver for the charge dialog. Results come
 * back through the callback in the request; the returned status tells only what happened at once.
 */
#include "services/ads/NAdsAPI.h"

#include "engine/base/Console.h"
#include "engine/platform/Android.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Registry.h"
#include "services/FlagText.h"
#include "services/SdkClasses.h"
#include "services/ads/BannerController.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/bridge/LogHelper.h"

namespace ember::NAdModule::NAdsAPI {
namespace {

constexpr const char* firstInitPreference = "firstEnterGameTime";
// Negative like the other rewarded positions, although ShowChargeVideo names its pool itself.
constexpr int chargeVideoPosition = -1;

Static<DateTime> EnterGameTime;
/// The real time at which the server set `EnterGameTime`.
Static<std::optional<double>> TimeSinceGetAdConfig;

/// Receives the charge dialog's wish for a video.
class ADChargeCallback : public Component {
public:
    static Ref<ADChargeCallback> newInstance() {
        if (!ins) ins = Object::create("AdChargeObj")->add<ADChargeCallback>();
        return ins;
    }

    bool autoDestroy = false;

    // The dialog's message is addressed to this object, so it has to outlive a change of level.
    void onCreate() override { object().keepAcrossLevels(); }

    void showAd() {
        LogHelper::logI("request showAd");
        ShowChargeVideo();
        // With the default of false the object stays and can take the next wish.
        if (autoDestroy) object().destroy();
    }
    SCENE_MESSAGES(showAd)

private:
    static inline Ref<ADChargeCallback> ins;
};

REGISTER_COMPONENT_AS(ADChargeCallback, "NAdModule.Basic.ADChargeCallback")

void tellChargeDialog(bool isPlayed) {
    const char* method = isPlayed ? "showSuccess" : "showError";
    LogHelper::logI("ShowChargeVideo ", method);
    AndroidClass(SdkClasses::chargeDialog).tell(method);
}

}  // namespace

void InitSDK() {
    Console::log("Init Ads Module");
    // Nothing below runs while ads are closed, so clearing the switch later does not by itself
    // start the module.
    if (closeAds) return;
    FirstInitTime(SystemTime::now());
    EnterGameTime = SystemTime::now();
    Handler::Instance();
    __InternalHelper::init();
    ADChargeCallback::newInstance();
}

AdStatus ShowAd(int position, AdCallback callback) {
    if (closeAds) return AdStatus::ERROR;
    if (Platform::isEditor()) {
        // The editor grants the reward at once: the callback has run before READY is returned, and
        // the gate is not asked.
        if (callback) callback(true);
        return AdStatus::READY;
    }
    // Position -1 draws from the video pool, 0 and 5 from the interstitials.
    const AdType pool = position < 0 ? AdType::Video : AdType::AD;
    return __InternalHelper::showAd({.position = position, .poolType = pool, .callback = std::move(callback)});
}

AdStatus ShowBanner(int position, const std::string& bgColor_argb, bool bottom, AdCallback callback) {
    LogHelper::logI("ShowBanner: ", flagText(bottom), ", ", bgColor_argb);
    if (closeAds) return AdStatus::ERROR;
    const AdRequest request{position, AdType::Banner, bottom, bgColor_argb, std::move(callback)};
    // Stored before the gate answers, so that a banner refused with NO_READY is tried again once
    // one has loaded.
    BannerController::request(request);
    return __InternalHelper::showAd(request);
}

void ShowChargeVideo() {
    // The dialog waits for one of its two answers, and the module gives none to a video that it could not ask for.
    const bool isAsked = !closeAds && __InternalHelper::showAd({.position = chargeVideoPosition,
                                                                .poolType = AdType::Video,
                                                                .callback = tellChargeDialog}) != AdStatus::ERROR;
    // Any other refusal, such as NO_READY, has already called tellChargeDialog(false) through the
    // callback; answering it here too would tell the dialog twice.
    if (!isAsked) tellChargeDialog(false);
}

DateTime Now() {
    if (!TimeSinceGetAdConfig->has_value()) return SystemTime::now();
    // If the server's 12:00:00 arrived 40 seconds after the start, then at 100 seconds this gives
    // 12:01:00.
    return EnterGameTime->plusSeconds(SystemTime::secondsSinceStart() - TimeSinceGetAdConfig->value());
}

void Now(DateTime serverTime) {
    // Both values must be set together, as Now() adds the time passed since this moment to the
    // server's time.
    TimeSinceGetAdConfig = SystemTime::secondsSinceStart();
    EnterGameTime = serverTime;
}

DateTime FirstInitTime() {
    // A missing or unreadable entry counts as now.
    return DateTime::parse(Prefs::getString(firstInitPreference)).value_or(SystemTime::now());
}

void FirstInitTime(DateTime time) {
    Prefs::setString(firstInitPreference, time.dateText());
}

}  // namespace ember::NAdModule::NAdsAPI

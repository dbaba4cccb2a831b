/*
 * Starts the SDK modules once and routes advert requests to the push module. The test flag cuts
 * both off: Init then starts no module, and adverts are answered on the spot.
 */
#include "services/sdk/ZELSDK.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemTime.h"
#include "services/sdk/Interstitial.h"
#include "services/sdk/SDKCallback.h"

namespace ember {
namespace {

void noteFirstDay() {
    constexpr const char* key = "first_open_day_";
    // Only the first run writes the day, so later ones keep it. Numbers are not padded: 5 March
    // 2024 gives 2024_3_5.
    if (!Prefs::getString(key).empty()) return;
    const DateTime today = SystemTime::now();
    Prefs::setString(key, concat(today.year(), "_", today.month(), "_", today.day()));
}

}  // namespace

void ZELSDK::Init(std::shared_ptr<SDKCallback> callback) {
    Console::error("Init ZELSDK");
    // A set receiver doubles as the mark that Init has run, which is why a default one is made
    // when none is given.
    if (*mInf) return;
    mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();
    noteFirstDay();
    if (!test) tryInit();
}

// One try spans all five modules, so a failure skips those after it; if user throws, push is not
// started and adverts are affected. The error ends here and the game goes on, but Init will not
// try again.
void ZELSDK::tryInit() try {
    payment->Init();
    user->Init();
    analys->Init();
    log->Init();
    push->Init();
} catch (const std::exception& error) {
    Console::warn(concat("Init ZELSDK Fail:", error.what()));
}

void ZELSDK::ShowAdAndVideo(int position, AdResultCallback callback) {
    if (!test) return push->ShowAdAndVideo(position, std::move(callback));
    // The code is 未知 even though ok is true, so a caller has to go by ok.
    if (callback) callback(true, pushTypeAt(position), AdPlayResultCode::未知, 0);
}

std::string ZELSDK::getCountryCode() {
    return user->getCountryCode();
}

void showInterstitial(Interstitial placement) {
    // The enum's value is the advert position: Shop asks for 6. All values are positive, so none
    // asks for a video.
    ZELSDK::ShowAdAndVideo(static_cast<int>(placement), {});
}

}  // namespace ember

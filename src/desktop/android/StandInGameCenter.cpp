// The stand-in's game center.

#include "desktop/android/AndroidStandIn.h"
#include "desktop/android/StandInSheet.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "services/SdkClasses.h"

namespace ember {
namespace {

// getAdPage opens no notice while the frame count is 3 or lower; from frame 4 on it does.
constexpr int startUpSteps = 3;
constexpr const char* redeemedFile = "android/redeemed.json";
/// The same for everybody, so that equal inputs show equal screens.
constexpr const char* playerId = "100001";

void answer(const Json& method, const Json& message) {
    Android::sendMessage("GameCenter", method.asString(), message.dump());
}

// The status goes in front of the given members: withStatus(true, {{"data", x}}) gives {"status":
// 1, "data": x}, and without members only the status is sent.
Json withStatus(bool isGranted, Json::Members members = {}) {
    members.emplace(members.begin(), "status", isGranted ? 1 : 0);
    return Json::object(std::move(members));
}

/// Sends the player's choice to the object and method that a request named.
StandInSheet::OnClosed answerTo(const Json& object, const Json& method) {
    // Both names are captured by value, since the sheet keeps this callback until the player
    // closes it, long after the request that supplied the arguments has returned.
    return
        [=](bool isAgreed) { Android::sendMessage(object.asString(), method.asString(), withStatus(isAgreed).dump()); };
}

}  // namespace

void AndroidStandIn::defineGameCenter() {
    JavaClass& sdk = classes_[SdkClasses::gameCenter];
    sdk.accept({"initAPIT", "doInit", "updateNickNameT", "getAddRankT", "uploadRankDataT"});
    sdk.accept({"setGameScore", "setGameTime", "setGameDistance", "setGameDeadRoadName", "setGameOtherScore",
                "setGameBaseScore"});
    sdk.accept({"setPlayerScore", "setPlayerDayCharge", "setPlayerTotalPrice", "setPlayerLevel", "setPlayerDropCount"});

    sdk.define("getChannelId", [this] { return settings.channelId; });
    classes_[SdkClasses::account].define("getChannelId", [this] { return settings.channelId; });
    sdk.define("getUid", [] { return playerId; });
    sdk.define("getNeverReadMailNum", [] { return 0; });
    sdk.define("getGameRecordPermit", [] { return standInTexts()["licence"]; });

    // The argument names the method that takes the reply. The status is 1 even when there are no
    // switches to send.
    sdk.define("getPacksListT", [this](const Arguments& arguments) {
        answer(arguments[0], withStatus(true, {{"param", settings.switches}}));
    });
    // The code comes first and the method to answer second. redeem has already stored the code by
    // the time the answer is sent.
    sdk.define("getCDKeyT",
               [this](const Arguments& arguments) { answer(arguments[1], redeem(arguments[0].asString())); });
}

void AndroidStandIn::definePages() {
    JavaClass& sdk = classes_[SdkClasses::gameCenter];
    // The lambda given to define outlives this call, so it holds the page's name by value; the
    // name is a literal and stays valid. The texts are looked up when the page is asked for, not
    // here.
    const auto definePage = [&sdk](const char* method, const char* page) {
        sdk.define(method, [page] { StandInSheet::open("page", standInTexts()[page]); });
    };
    definePage("getMailPage", "mail");
    definePage("ShowPersionInfo", "personalData");
    definePage("ShowSDKInfo", "sdks");
    definePage("jumpUserprivacyPage", "privacy");
    definePage("jumpUserServerPage", "agreement");

    // The title screen also asks for the notices as the game starts, and none is so urgent as to cover it.
    sdk.define("getAdPage", [] {
        if (Clock::frameCount() > startUpSteps) StandInSheet::open("page", standInTexts()["notice"]);
    });

    // The one activity is the list of gift codes.
    sdk.define("getActivityPage", [this] {
        // Without gift codes no sheet opens, and false tells the game so.
        if (settings.giftCodes.members().empty()) return false;
        // The shared texts are const, so the codes are added to a Json that belongs to this call.
        Json page = standInTexts()["activity"];
        for (const auto& [code, rewards] : settings.giftCodes.members()) {
            // Each code gets a line of its own below the text, so the player's settings add
            // "\nEMBERWING". Codes that were redeemed before are listed too.
            page.set("Body", concat(page["Body"].asString(), "\n", code));
        }
        StandInSheet::open("page", page);
        return true;
    });
    // The second and third arguments name the object and method to answer. Agreeing sends status 1
    // and the back key sends status 0.
    sdk.define("showPortH5Page", [](const Arguments& arguments) {
        StandInSheet::open("page", standInTexts()["web"], answerTo(arguments[1], arguments[2]));
    });
    // There is no account, so the page can only be closed, which answers no.
    sdk.define("AccountLogout", [](const Arguments& arguments) {
        StandInSheet::open("page", standInTexts()["logout"], answerTo(arguments[0], arguments[1]));
    });
}

Json AndroidStandIn::redeem(const std::string& code) const {
    // A file that is absent or does not parse leaves a null Json instead of an error, and counts
    // as nothing redeemed yet.
    Json redeemed = Json::parse(Files::read(redeemedFile).value_or("")).value_or(Json());
    const Json* rewards = settings.giftCodes.find(code);
    // An unknown code and a used one get the same status 0, so the game cannot tell them apart,
    // and neither changes the file.
    if (!rewards || redeemed.find(code)) return withStatus(false);
    if (!redeemed.isObject()) redeemed = Json::object();
    // The mark is written before the rewards are returned, so a second request for the same code
    // finds it and is refused, also after a restart.
    redeemed.set(code, true);
    Files::write(redeemedFile, redeemed.dump());
    return withStatus(true, {{"data", *rewards}});
}

}  // namespace ember

#include "desktop/android/AndroidStandIn.h"

#include "desktop/android/StandInSheet.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "services/SdkClasses.h"

namespace ember {

AndroidStandIn::AndroidStandIn(StandInSettings settings) : settings(std::move(settings)) {
    definePayment();
    defineGameCenter();
    definePages();
    defineAdverts();
    defineLogs();
    defineChannels();
}

Json AndroidStandIn::call(std::string_view className, std::string_view method, const Json::Items& arguments) {
    if (keepsCalls) calls_.push_back({std::string(className), std::string(method), arguments});
    const auto& methods = classes_[std::string(className)].methods;
    const auto found = methods.find(method);
    if (found == methods.end()) fail(concat(className, " has no method ", method));
    if (settings.failingCalls.contains(found->first)) fail("it throws, as the stand-in's settings ask");
    return found->second(Arguments(arguments.begin(), arguments.end()));
}

bool AndroidStandIn::coversGame() const {
    return Object::findComponent<StandInSheet>() != nullptr;
}

std::optional<std::string> AndroidStandIn::packageFile(std::string_view name) const {
    if (name != "assets/cha.chg") return std::nullopt;
    return concat("gameId=emberwing\nchannelId=", settings.channelId, "\n");
}

void AndroidStandIn::defineLogs() {
    JavaClass& log = classes_[SdkClasses::log];
    log.accept({"initLogT", "sendLogT", "sendPageLogT"});
    log.accept({"setPageType", "setPageFrom", "setPageTo", "setPageRemark"});
    log.accept(
        {"setChargeMoney", "setChargeId", "setChargeLevel", "setChargeMaxLevel", "setChargeHeroId", "setChargePath"});
    log.accept({"setConsumeItemId", "setConsumeDistance", "setConsumeMaxLevel", "setConsumeCardNum",
                "setConsumeDiamondNum", "setConsumeHeroId", "setConsumePath"});
    log.accept({"setDeathScore", "setDeathDistance", "setDeathRoadName", "setDeathRevieveCount", "setDeathItemCosts",
                "setDeathDiamondNum", "setDeathResult", "setDeathItems", "setDeathGameStar", "setDeathCoinCollection",
                "setDeathGameTime", "setDeathPath", "setDeathHeroId"});
}

void AndroidStandIn::defineChannels() {
    classes_[SdkClasses::channel360].accept({"init"});
    classes_[SdkClasses::channel360].define("isLandScapeLogin", [this] { logIn(); });
    classes_[SdkClasses::channelBaiDu].accept({"init", "gamePause"});
    classes_[SdkClasses::channelAnZhi].accept({"init"});
}

void AndroidStandIn::logIn() const {
    const auto answer = [](bool isLoggedIn) {
        if (isLoggedIn) Android::sendMessage("Channels", "LoginQHSuccess");
    };
    switch (settings.login) {
        case StandInSettings::Outcome::Success: return answer(true);
        case StandInSettings::Outcome::Failure:
        case StandInSettings::Outcome::Never: return;
        case StandInSettings::Outcome::Ask: StandInSheet::open("question", standInTexts()["login"], answer);
    }
}

}  // namespace ember

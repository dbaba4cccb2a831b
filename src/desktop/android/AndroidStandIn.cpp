#include "desktop/android/AndroidStandIn.h"

namespace ember {

Json AndroidStandIn::call(std::string_view, std::string_view method, const Json::Items&) {
    using enum StandInSettings::Outcome;
    if (method == "doCharge" && settings.payment != Never) {
        Android::sendMessage("Payment", "handleResult", settings.payment == Failure ? "2" : "1");
    }
    if (method == "getPacksListT") {
        Android::sendMessage("GameCenter", "getPacksListBack", Json::object({{"param", settings.switches}}).dump());
    }
    if (method == "getBwc") return settings.specialUser;
    if (method == "getChannelId") return settings.channelId;
    if (method == "getNeverReadMailNum") return 0;
    if (method == "isMusicon" || method == "IsHaveInternet") return true;
    if (method == "haveMoreGame" || method == "getActivityPage") return false;
    return "";
}

}  // namespace ember

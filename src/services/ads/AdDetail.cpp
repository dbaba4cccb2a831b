/*
 * Turns ad types and ad units into the names, keys and JSON that the rest of the ad module and the
 * Android side use. The strings serve as identifiers, so a changed spelling breaks the match with
 * stored or reported values.
 */
#include "services/ads/AdDetail.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace ember::NAdModule {

std::string nameOf(AdType type) {
    static const Table<const char*> names = {
        "Null",           "AD",         "Video",           "Banner",   "ScreenVideo", "NativeModel",
        "NatveRendering", "OpenScreen", "InformationFlow", "FloatIcon"};
    const bool isNamed = type >= AdType::Null && type <= AdType::FloatIcon;
    // Null is -1, so the index is shifted by one: Video, 1, reads entry 2. A configured type 12
    // gives "12".
    return isNamed ? names[numberOf(type) - numberOf(AdType::Null)] : concat(numberOf(type));
}

std::string getAdName(AdType type) {
    static const Table<const char*> names = {"ScreenAd",    "Video",        "Banner", "ScreenVideo",
                                             "NativeModel", "NativeRender", "OpenAd"};
    // This table starts at AD and ends at OpenScreen, so Null, InformationFlow and FloatIcon take
    // the fallback.
    return names.has(numberOf(type)) ? names[numberOf(type)] : "unkown";
}

Json AdDetail::toJson(AdType poolType) const {
    // The pool is the caller's argument, not mPoolType.
    return Json::object({
        {"channel", mAdPlat},
        {"ecpm", mAdUnitECPM},
        {"limit", mAdUnitLimit},
        {"unitType", numberOf(mAdUnitType)},
        {"appId", mAdAppID},
        {"appKey", mAdAppKey},
        {"unit", mAdUnitID},
        {"pool", numberOf(poolType)},
    });
}

std::string AdDetail::ToString() const {
    return concat("广告平台[", mAdPlat, "] 广告类型[", nameOf(mAdUnitType), "] 广告ID[", mAdAppID, "] 广告单元[",
                  mAdUnitID, "] 日上限[", mAdUnitLimit, "] ECPM[", mAdUnitECPM, "] ");
}

void sortByEcpm(AdUnits& units) {
    std::ranges::sort(units, std::greater(), [](const AdUnit& unit) { return unit->mAdUnitECPM; });
}

std::string unitKey(std::string_view plat, std::string_view unit) {
    return concat(plat, "_", unit);
}

}  // namespace ember::NAdModule

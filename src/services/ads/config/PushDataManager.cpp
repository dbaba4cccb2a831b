/*
 * Holds the parsed configuration in three maps: display rules by position, ad units by pool and a
 * control text by pool. The parser fills them through the add functions and then sorts once; after
 * that, readers look units up or take a copy of the pools.
 */
#include "services/ads/config/PushDataManager.h"

#include "engine/base/PerGame.h"
#include "services/JsonExtension.h"
#include "services/ads/bridge/LogHelper.h"

namespace ember::NAdModule {
namespace {

Static<std::map<int, AdCoverParam>> mConvertParams;
Static<AdPools> mAdMap;
Static<std::map<AdType, std::string>> mPosControl;

const AdUnits& unitsOf(AdType pool) {
    // Static, because a reference to it is returned. Going through it also keeps a lookup from
    // creating the pool, which `HasData` would then count.
    static const AdUnits none;
    return mAdMap->contains(pool) ? mAdMap->at(pool) : none;
}

}  // namespace

std::optional<AdCoverParam> AdCoverParam::Parse(const Json& json) {
    using namespace JsonExtension;
    const std::optional<int> site = parseInt(optString(json, "site"));
    // Without a whole number for the site there is no position to file the rule under, whereas a
    // missing rate or limit just becomes 0.
    if (!site) return std::nullopt;
    return AdCoverParam{*site, optInt(json, "rate", 0), optInt(json, "limit", 0)};
}

std::string AdCoverParam::ToString() const {
    return concat("位置[", position, "] 概率[", mPushRate, "] 日限定次数[", maxPlayTimeOneDay, "] ");
}

void PushDataManager::addConvertItem(const AdCoverParam& param) {
    mConvertParams->insert_or_assign(param.position, param);
}

std::optional<AdCoverParam> PushDataManager::findConvertParam(int position) {
    if (!mConvertParams->contains(position)) return std::nullopt;
    return mConvertParams->at(position);
}

void PushDataManager::addAdPoolDatas(AdType pool, const AdUnits& units, std::string posControl) {
    AdUnits& known = (*mAdMap)[pool];
    // If a pool comes twice, its units are appended, but its control text is replaced by the later
    // one. Appending breaks the order, so `sort` has to follow.
    known.insert(known.end(), units.begin(), units.end());
    mPosControl->insert_or_assign(pool, std::move(posControl));
}

void PushDataManager::sort() {
    for (auto& [pool, units] : *mAdMap) {
        sortByEcpm(units);
        std::string listed;
        for (const AdUnit& unit : units) listed += "\n\t" + unit->ToString();
        LogHelper::logI("广告池[", nameOf(pool), "]的排序为： ", listed);
    }
}

AdUnit PushDataManager::findAdDetail(AdType pool, std::string_view plat, std::string_view unit) {
    for (const AdUnit& candidate : unitsOf(pool)) {
        // If a pool lists the same platform and unit twice, the first in the current order wins.
        if (candidate->mAdPlat == plat && candidate->mAdUnitID == unit) return candidate;
    }
    return nullptr;
}

int PushDataManager::findAdDetailIndex(AdType pool, const AdUnit& unit) {
    return unitsOf(pool).indexOf(unit);
}

bool PushDataManager::HasData() {
    return !mAdMap->empty();
}

AdPools PushDataManager::copyAds() {
    return mAdMap;
}

}  // namespace ember::NAdModule

// The part of AdHelper that reads the configuration.

#include "engine/base/Console.h"
#include "services/JsonExtension.h"
#include "services/ads/bridge/LogHelper.h"
#include "services/ads/bridge/Plat.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/LoaderSettings.h"
#include "services/ads/config/PushDataManager.h"
#include "services/ads/loaders/LoaderManager.h"

namespace ember::NAdModule {
namespace {

using namespace JsonExtension;

// Logs the reason and gives the null unit, so that each check in `parseUnit` can reject an entry
// in a single return.
AdUnit skipped(const auto&... reason) {
    LogHelper::logI(reason...);
    return nullptr;
}

/// "platform|app id|app key|unit id|unit type|daily limit|ECPM". Empty for an entry that is to be skipped.
AdUnit parseUnit(const std::string& entry, int index, AdType pool) {
    // The enumerators are indexes into the split text, so their order must follow that of the
    // entry. `fieldCount` comes out as 7, the fewest fields accepted; further ones are ignored.
    enum Field { platform, appId, appKey, unitId, unitType, dailyLimit, ecpm, fieldCount };

    LogHelper::logI("解析: ", entry);
    if (entry.empty()) return skipped("广告详情为空: ", index);
    Table<std::string> fields = split(entry, '|');
    if (fields.count() == 1) return skipped("广告详情格式不正确: ", entry);
    if (fields.count() < fieldCount) return skipped("广告详情格式不正确: ", entry, ", 分割长度小于[7]");
    // Trimming comes before the checks, so a platform of blanks is caught as empty by the next
    // line.
    for (std::string& field : fields) field = std::string(trim(field));
    if (fields[platform].empty()) return skipped("平台名称不能为空字符");

    const std::optional<int> typeNumber = parseInt(fields[unitType]);
    // `fail` has to leave by an exception, as the next line reads `typeNumber`. So a bad number
    // does not skip one entry but ends the whole parse in `ParseADConfig`'s catch, before the
    // loaders start.
    if (!typeNumber) fail(concat("the unit type \"", fields[unitType], "\" is not an integer"));
    const AdType type{*typeNumber};
    if (type == AdType::Null) return skipped("指定广告类型不正确： ", fields[unitType]);
    if (!PlatManager::CurrentPlat().HasAdType(fields[platform], type)) {
        return skipped("没有实现的广告： [", fields[platform], ", ", nameOf(type), "]");
    }

    // An unreadable daily limit becomes 0, and as a play count is at least 0, the test below then
    // rejects the unit. An unreadable ECPM becomes 0 too, but does not keep the unit out.
    const AdUnit unit = std::make_shared<AdDetail>(AdDetail{
        .mAdPlat = fields[platform],
        .mAdUnitECPM = parseDouble(fields[ecpm]).value_or(0),
        .mAdUnitLimit = parseInt(fields[dailyLimit]).value_or(0),
        .mAdUnitType = type,
        .mAdAppID = fields[appId],
        .mAdAppKey = fields[appKey],
        .mAdUnitID = fields[unitId],
        .mPoolType = pool,
    });
    if (AdHelper::isPushItemHasPlayTimeToday(*unit)) return unit;
    return skipped(unit->ToString(), "   ==>已经没有播放的次数了, 不添加到缓存池");
}

void parsePool(const Json& json) {
    const AdType pool{optInt(json, "pool_type", numberOf(AdType::Null))};
    if (pool == AdType::Null) return LogHelper::logI("广告类型下发错误[", numberOf(pool), "]");
    const Json::Items* entries = optArray(json, "ad_detail");
    if (!entries) return LogHelper::logI("广告详情下发为空");

    using namespace LoaderSettings;
    // A setting that the JSON lacks is stored as 3, replacing whatever an earlier configuration
    // had left there.
    for (const PerPool& setting : {retryTimes, batchSize, readyCacheSize}) {
        setting.set(pool, optInt(json, setting.configKey, PerPool::fallback));
    }
    AdUnits units;
    for (int index = 0; const Json& entry : *entries) {
        if (const AdUnit unit = parseUnit(textOf(entry), index++, pool)) units.push_back(unit);
    }
    // A pool whose entries were all skipped is added as well, and `HasData` counts it.
    PushDataManager::addAdPoolDatas(pool, units, optString(json, "pos_control"));
}

}  // namespace

// Rules, settings and pools are stored and sorted first, and the loaders start last, so that they
// find everything in place. What was stored before an exception stays.
void AdHelper::ParseADConfig(const Json& config) try {
    if (const Json::Items* params = optArray(config, "coverParam")) {
        for (const Json& json : *params) {
            if (const auto param = AdCoverParam::Parse(json)) PushDataManager::addConvertItem(*param);
        }
    }
    using LoaderSettings::defaultResetDelay, LoaderSettings::resetDelay;
    DataHelper::SetInt(resetDelay, optInt(config, resetDelay, defaultResetDelay));

    const Json::Items* pools = optArray(config, "data");
    if (!pools || pools->empty()) return;
    for (const Json& pool : *pools) parsePool(pool);
    PushDataManager::sort();
    LoaderManager::startInit();
} catch (const std::exception& error) {
    LogHelper::logE("解析广告配置报错: ", error.what());
    reportConfigProblem(concat("e2:", error.what()));
}

}  // namespace ember::NAdModule

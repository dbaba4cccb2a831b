/*
 * Answers which product and price belong to a pay point, and saves or reloads the master rows as
 * JSON. `mChargeType` decides where an answer comes from: the store's own table is asked first,
 * and the rows in `VXPayItems` stand in for GooglePlay and MI. `payIndexMaps` is derived from
 * those rows by `doInit`, which therefore has to run after the rows are replaced, as both
 * `onCreate` and `loadFromConfig` arrange. The static list methods go through `Instance()`, so
 * they need this component in the scene.
 */
#include "services/sdk/charges/OrvPayConfig.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/platform/Files.h"
#include "engine/scene/Registry.h"
#include "services/JsonExtension.h"
#include "services/ServerMessage.h"
#include "services/sdk/ZELSDK.h"
#include "services/sdk/charges/VX_OppoChargeConfig.h"

namespace ember {
namespace {

using enum EnumChargeType;

// The order must match `EnumChargeType`, since `writeToLocal` indexes this list with the enum's
// value and `loadFromConfig` casts the found position back. "OPPO" sits at 2, for example, the
// value of `OPPO`.
const Table<std::string> chargeTypeNames = {"GooglePlay", "MI", "OPPO", "HUAWEI", "SAMSUNG", "VIVO"};

/// Empty when the store has no table of this kind in the scene.
Ref<VX_ChargeConfigBase> tableOf(EnumChargeType store) {
    // `OPPO` falls to the default too, because its products differ by country and `findInStore`
    // looks them up elsewhere.
    switch (store) {
        case MI: return VX_MIChargeConfig::Instance();
        case HUAWEI: return VX_HUAWEIChargeConfig::Instance();
        case SAMSUNG: return VX_SAMSUNGChargeConfig::Instance();
        case VIVO: return VX_VIVOChargeConfig::Instance();
        default: return nullptr;
    }
}

/// Oppo's and Vivo's SDKs are not given a list of products.
Ref<VX_ChargeConfigBase> listedTableOf(EnumChargeType store) {
    // `VIVO` is held back only here; `findInStore` still uses its table for single lookups. `OPPO`
    // needs no case, as `tableOf` already gives null for it.
    return store == VIVO ? nullptr : tableOf(store);
}

// GooglePlay has no other source, while for MI the master rows back up its own table.
bool usesMasterTable(EnumChargeType store) {
    return store == GooglePlay || store == MI;
}

Json toJson(const PayItem& item) {
    return Json::object({
        {"chargeId", item.chargeId},
        {"isMonthly", item.isMonthly ? 1 : 0},
        {"displayName", item.displayName},
        {"vxName", item.vxName},
        {"vxPrice", item.vxPrice},
        {"miName", item.miName},
        {"miPrice", item.miPrice},
        {"iosName", item.iosName},
        {"iosPrice", item.iosPrice},
    });
}

PayItem payItemFrom(const Json& row) {
    using namespace ServerMessage;
    return {
        .chargeId = integerMember(row, "chargeId"),
        .isMonthly = textMember(row, "isMonthly") == "1",
        .displayName = textMember(row, "displayName"),
        .vxName = textMember(row, "vxName"),
        .vxPrice = number(textMember(row, "vxPrice")),
        .miName = textMember(row, "miName"),
        .miPrice = number(textMember(row, "miPrice")),
        .iosName = textMember(row, "iosName"),
        .iosPrice = number(textMember(row, "iosPrice")),
    };
}

}  // namespace

REGISTER_COMPONENT(OrvPayConfig)

void OrvPayConfig::onCreate() {
    object().keepAcrossLevels();
    doInit();
}

void OrvPayConfig::doInit() {
    // Ids from an earlier set of rows would otherwise stay findable after a reload.
    payIndexMaps.clear();
    for (const PayItem& item : VXPayItems) {
        Console::log(concat("++", item.chargeId, " , ", item.vxName, ", ", item.iosName, " , ", item.vxPrice));
        // When two rows share an id the later one wins. Rows left out here remain in `VXPayItems`,
        // so `chargeIds` still lists them.
        if (!item.vxName.empty() || !item.iosName.empty()) payIndexMaps[item.chargeId] = item;
    }
}

void OrvPayConfig::AddDynamicCharge(const std::optional<PayItem>& payItem) {
    if (!payItem) return Console::log("添加动态计费点失败， 信息为null");
    Console::log(concat("添加动态计费点-", payItem->chargeId));
    // Both containers are updated: the list methods read the rows and `GetPayItem` reads the
    // index. The row also has to be in `VXPayItems` to be considered when `doInit` next rebuilds
    // the index.
    VXPayItems.push_back(*payItem);
    payIndexMaps[payItem->chargeId] = *payItem;
}

std::optional<VX_ChargeItem> OrvPayConfig::GetPayItem(int chargeIndex) const {
    std::optional<VX_ChargeItem> item = findInStore(chargeIndex);
    // The fallback runs only when the store's table gave nothing. The `contains` test comes first
    // because `at` throws on an unknown id.
    if (!item && usesMasterTable(mChargeType) && payIndexMaps.contains(chargeIndex)) {
        const PayItem& row = payIndexMaps.at(chargeIndex);
        const bool isMi = mChargeType == MI;
        // With `miPrice` 6 and `vxPrice` 0.99 in a row, MI gets 6 and `miName`, and GooglePlay
        // gets 0.99 and `vxName`.
        item = {row.chargeId, isMi ? row.miPrice : row.vxPrice, isMi ? row.miName : row.vxName, row.displayName,
                row.isMonthly};
    }
    // `mType` is not among the item's scene fields, so it is stamped here whichever source
    // answered.
    if (item) item->mType = mChargeType;
    return item;
}

std::optional<VX_ChargeItem> OrvPayConfig::findInStore(int chargeIndex) const {
    if (mChargeType == OPPO) return VX_OppoChargeConfig::findByChargeIndex(ZELSDK::getCountryCode(), chargeIndex);
    const Ref<VX_ChargeConfigBase> table = tableOf(mChargeType);
    return table ? table->findByChargeIndex(chargeIndex) : std::nullopt;
}

int OrvPayConfig::GetChargeIndexByProductId(std::string_view productId) const {
    // The first row wins when several share a `vxName`, and the match is exact.
    const auto row = std::ranges::find(VXPayItems, productId, &PayItem::vxName);
    return row == VXPayItems.end() ? -1 : row->chargeId;
}

bool OrvPayConfig::HasChargeConfig(int chargeIndex) const {
    // Looks at the master rows alone, so a pay point found only in a store's own table gives
    // false.
    return chargeIds().contains(chargeIndex);
}

Table<int> OrvPayConfig::chargeIds() const {
    Table<int> ids;
    for (const PayItem& item : VXPayItems) ids.push_back(item.chargeId);
    return ids;
}

Table<std::string> OrvPayConfig::products(bool isMonthly) const {
    Table<std::string> names;
    // Other stores get an empty list here, not names that belong to another store.
    if (!usesMasterTable(mChargeType)) return names;
    for (const PayItem& item : VXPayItems) {
        if (item.isMonthly == isMonthly) names.push_back(mChargeType == MI ? item.miName : item.vxName);
    }
    return names;
}

Table<int> OrvPayConfig::getAllChargeIds() {
    const EnumChargeType store = Instance()->mChargeType;
    // MI comes through here when its table is in the scene and drops to the master rows when it is
    // not. OPPO and VIVO end with an empty list.
    if (const auto table = listedTableOf(store)) return table->getAllChargeIds();
    return usesMasterTable(store) ? Instance()->chargeIds() : Table<int>();
}

Table<std::string> OrvPayConfig::getAllCharges(bool isMonth) {
    const auto table = listedTableOf(Instance()->mChargeType);
    // No store test is needed for the second branch, as `products` makes its own.
    return table ? table->getAllCharges(isMonth) : Instance()->products(isMonth);
}

std::optional<std::string> OrvPayConfig::announceFile() const {
    if (tag.empty()) {
        Console::error("请先设置TAG");
        return std::nullopt;
    }
    // A `tag` of "a" gives "orvpayconfig_a.json". The folder appears only in the log; callers pass
    // the bare name to `Files`.
    const std::string file = concat("orvpayconfig_", tag, ".json");
    Console::log(concat(Files::saveFolder(), "/", file));
    return file;
}

void OrvPayConfig::writeToLocal() {
    const std::optional<std::string> file = announceFile();
    if (!file) return;
    Json rows = Json::array();
    for (const PayItem& item : VXPayItems) rows.push(toJson(item));
    Files::write(*file,
                 Json::object({{"payType", chargeTypeNames[static_cast<int>(mChargeType)]}, {"items", rows}}).dump());
}

void OrvPayConfig::loadFromConfig() {
    const std::optional<std::string> file = announceFile();
    if (!file) return;
    // A failed read becomes empty text, so it meets the same object check as a file with unusable
    // content.
    const Json config = JsonExtension::parseOrNull(Files::read(*file).value_or(""));
    if (!config.isObject()) return Console::error(concat("加载失败[", tag, "]"));

    ServerMessage::handle(*file, [&] {
        const int typeI = chargeTypeNames.indexOf(ServerMessage::textMember(config, "payType"));
        if (typeI < 0) ServerMessage::reject("its \"payType\" is no store");
        Table<PayItem> rows;
        for (const Json& row : ServerMessage::listMember(config, "items")) rows.push_back(payItemFrom(row));
        // Everything that can be refused has been read by now, with the rows gathered in a local
        // table, so the members change together or not at all. `doInit` follows the move because
        // it indexes `VXPayItems`.
        mChargeType = EnumChargeType{typeI};
        VXPayItems = std::move(rows);
        doInit();
    });
}

}  // namespace ember

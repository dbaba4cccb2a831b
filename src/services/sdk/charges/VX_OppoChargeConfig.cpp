/*
 * Holds Oppo's products by country, finds one for a country code, and compares the groups' ids
 * with each other or with the master rows. `groups()` fixes one order that naming, checking and
 * saving share. `resetNames` has to run before lookups and checks, since `groupOf` matches on
 * `code` and the reports begin with `desc`. The checks hand id lists from one step to the next and
 * change no rows.
 */
#include "services/sdk/charges/VX_OppoChargeConfig.h"

#include <cctype>
#include <cmath>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "services/sdk/charges/OrvPayConfig.h"

namespace ember {
namespace {

/// Name and code, in the order of the groups.
constexpr std::array<std::pair<const char*, const char*>, 7> countries = {{
    {"印度", "IN"},
    {"印度尼西亚", "ID"},
    {"台湾", "TW"},
    {"越南", "VN"},
    {"泰国", "TH"},
    {"菲律宾", "PH"},
    {"马来西亚", "MY"},
}};

// `earlierIds` holds the ids of the rows above this one in the same group. An id and a price each
// yield at most one problem, so a row can have up to four.
Table<const char*> problemsOf(const VX_ChargeItem& item, const Table<int>& earlierIds) {
    // Oppo counts in hundredths, and takes whole units only.
    constexpr double priceStep = 100;

    Table<const char*> problems;
    // A non-positive id is reported as invalid only, even when it also repeats.
    if (item.chargeIndex <= 0) {
        problems.push_back("计费点ID不正确");
    } else if (earlierIds.contains(item.chargeIndex)) {
        problems.push_back("计费点ID和之前的存在重复");
    }
    if (item.chargeAmount <= 0) {
        problems.push_back("计费价格不正确");
    } else if (std::fmod(item.chargeAmount, priceStep) != 0) {
        problems.push_back("计费价格不正确, 必须是100的正数倍");
    }
    if (item.chargeName.empty()) problems.push_back("计费点名称为空字符串, 该字符串支付界面会进行展示");
    if (item.chargeDesc.empty()) problems.push_back("计费点描述不正确, 该字符串支付界面会进行展示");
    return problems;
}

/// One line for each of `ids` that `others` lacks.
void reportAbsent(const Table<int>& ids, const Table<int>& others, const std::string& before, std::string_view after) {
    // Works in one direction, so a full comparison takes two calls with the lists swapped. An id
    // that occurs twice in `ids` is reported twice.
    for (const int id : ids) {
        if (!others.contains(id)) Console::error(concat(before, id, after));
    }
}

void reportSurplus(const VXChargeConfigGroup& group, const Table<int>& expectedIds) {
    reportAbsent(group.chargeIds(), expectedIds, group.desc + " 多出计费点ID> ", " 的配置");
}

}  // namespace

REGISTER_COMPONENT(VX_OppoChargeConfig)

std::optional<VX_ChargeItem> VX_OppoChargeConfig::findByChargeIndex(std::string_view code, int index) {
    if (!Instance()) return std::nullopt;
    const VXChargeConfigGroup* group = Instance()->groupOf(code);
    // The group is searched by id only after the country is settled: a pay point missing from a
    // known country's group is not looked for in `mGoupTW`.
    return (group ? *group : Instance()->mGoupTW).find(index);
}

bool VX_OppoChargeConfig::isValidCountry(std::string code) {
    // `toupper` is undefined for negative values other than EOF, hence the cast through `unsigned
    // char`. `code` is a copy, so the caller's text stays as it was.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return groupOf(code) != nullptr;
}

void VX_OppoChargeConfig::onCreate() {
    object().keepAcrossLevels();
    // Must come before `validCharges`, whose messages start with each group's `desc`.
    resetNames();
    if (Platform::isEditor()) validCharges();
}

void VX_OppoChargeConfig::resetNames() {
    // `countries` and `groups()` are walked in step, so their order and length must agree. The
    // third entry, "TW", lands in `mGoupTW`, for example; swapping entries in just one list would
    // mislabel groups.
    for (auto country = countries.begin(); VXChargeConfigGroup * group : groups()) {
        std::tie(group->desc, group->code) = *country++;
    }
}

void VX_OppoChargeConfig::validCharges() {
    std::optional<Table<int>> previousIds;
    // Each group is compared with its direct predecessor only. An empty group passes on no ids, so
    // the one after it is not compared: with ids {1, 2}, {} and {1}, the missing 2 in the third
    // goes unreported.
    for (const VXChargeConfigGroup* group : groups()) previousIds = checkChargeIndex(*group, previousIds);
}

std::optional<Table<int>> VX_OppoChargeConfig::checkIsEmpty(const VXChargeConfigGroup& group) {
    if (group.items.empty()) {
        Console::error(group.desc + " 还没有配置计费点信息");
        return std::nullopt;
    }
    Table<int> ids;
    for (const VX_ChargeItem& item : group.items) {
        for (const char* problem : problemsOf(item, ids)) {
            // `ids` grows by one for each row, so its count plus 1 is the row's position counted
            // from 1.
            Console::error(concat(group.desc, " 第 ", ids.count() + 1, " 个计费配置的", problem));
        }
        // Added after the check, or each row would count as its own duplicate. Invalid ids are
        // added too, which keeps the position right.
        ids.push_back(item.chargeIndex);
    }
    return ids;
}

std::optional<Table<int>> VX_OppoChargeConfig::checkChargeIndex(const VXChargeConfigGroup& group,
                                                                const std::optional<Table<int>>& preIndexs) {
    const std::optional<Table<int>> ids = checkIsEmpty(group);
    // With previous ids {1, 2} and own ids {2, 3}, the first call reports 1 as missing and the
    // second reports 3 as surplus.
    if (ids && preIndexs) {
        reportAbsent(*preIndexs, *ids, group.desc + " 缺少计费点ID> ", " 的配置");
        reportSurplus(group, *preIndexs);
    }
    return ids;
}

void VX_OppoChargeConfig::validToGP() {
    const Ref<OrvPayConfig> master = OrvPayConfig::Instance();
    if (!master) return Console::error("请保持和OrvPayConfig在同一个场景中");
    if (master->VXPayItems.empty()) return Console::error("OrvPayConfig上没有检测到计费配置");
    // Empty groups are compared here as well, so such a group has every master id reported as
    // missing.
    for (const VXChargeConfigGroup* group : groups()) compareToOrvPayConfig(master->chargeIds(), *group);
}

void VX_OppoChargeConfig::compareToOrvPayConfig(const Table<int>& masterIds, const VXChargeConfigGroup& group) {
    reportAbsent(masterIds, group.chargeIds(), group.desc + " 缺少计费点ID： ", "");
    reportSurplus(group, masterIds);
}

void VX_OppoChargeConfig::saveToLocal() {
    Json list = Json::array();
    for (const VXChargeConfigGroup* group : groups()) list.push(readDatas(*group));
    Files::write("oppo_charge.json", list.dump());
}

Json VX_OppoChargeConfig::readDatas(const VXChargeConfigGroup& group) {
    Json rows = Json::array();
    for (const VX_ChargeItem& item : group.items) {
        rows.push(Json::object({
            {"chargeIndex", item.chargeIndex},
            {"chargeAmount", item.chargeAmount},
            {"chargeName", item.chargeName},
            {"chargeDesc", item.chargeDesc},
        }));
    }
    return Json::object({{"desc", group.desc}, {"items", rows}});
}

// The order must stay that of `countries`. The pointers lead to the members themselves, which is
// how `resetNames` can write through them.
std::array<VXChargeConfigGroup*, 7> VX_OppoChargeConfig::groups() {
    return {&mGoupIN, &mGoupID, &mGoupTW, &mGoupVN, &mGoupTH, &mGoupPH, &mGoupMY};
}

const VXChargeConfigGroup* VX_OppoChargeConfig::groupOf(std::string_view code) {
    for (const VXChargeConfigGroup* group : groups()) {
        if (group->code == code) return group;
    }
    return nullptr;
}

}  // namespace ember

/*
 * Receives the game center's messages as text, logs them, and passes parsed values to `callback`
 * where one is set. Rewards and removed items both end in `OnGotServerData`, and an accepted gift
 * code takes the reward path too. The package list works without `callback`: it updates the shared
 * data in `ZELSDK` and then calls the event held there.
 */
#include "services/sdk/receivers/SDKCallbackInf.h"

#include "engine/scene/Registry.h"
#include "services/JsonExtension.h"
#include "services/ServerMessage.h"
#include "services/sdk/SDKCallback.h"
#include "services/sdk/ZELSDK.h"

namespace ember {
namespace {

using namespace JsonExtension;

GRewardType rewardTypeOf(int typeId, int itemId) {
    using enum GRewardType;
    enum { add = 1, upgrade = 2, chapters = 3 };
    switch (typeId) {
        case add: return 添加物品;
        case upgrade: return 升级物品;
        case chapters:
            // The item id selects the kind of unlocking: "3_-1_1" gives 开启全关卡, "3_0_1" gives
            // 解锁后面关卡 and "3_1_8" gives 解锁到指定关卡. Another id, as in "3_7_2", counts as 添加物品.
            return itemId == -1 ? 开启全关卡 : itemId == 0 ? 解锁后面关卡 : itemId == 1 ? 解锁到指定关卡 : 添加物品;
        default: return 类型未知;
    }
}

/// "type_item_count"
GRewardItem parseReward(std::string_view text) {
    const Table<std::string> pieces = split(text, '_');
    // A piece that is absent or no number becomes -1, so a malformed entry still yields an item.
    // "1_20_3" reads as type 1, item 20, count 3; "1_20" has the count -1.
    const auto number = [&](int i) { return pieces.has(i) ? parseInt(pieces[i]).value_or(-1) : -1; };
    return {.itemId = number(1), .count = number(2), .typeId = number(0), .type = rewardTypeOf(number(0), number(1))};
}

bool isRefusal(const Json& message) {
    // Only the text "0" refuses.
    return optString(message, "status") == "0";
}

}  // namespace

REGISTER_COMPONENT(SDKCallbackInf)

void SDKCallbackInf::PrintLog(const std::string& message) {
    Console::error("SDKCallbackInf " + message);
}

void SDKCallbackInf::onMailCountChanged(const std::string& data) {
    PrintLog("onMailCountChanged:" + data);
    if (!callback) return;
    ServerMessage::handle("onMailCountChanged", [&] { callback->OnMailCountChanged(ServerMessage::integer(data)); });
}

void SDKCallbackInf::UseUIMode(const std::string& data) {
    PrintLog("UseUIMode:" + data);
    if (callback) ServerMessage::handle("UseUIMode", [&] { callback->UseUIMode(ServerMessage::integer(data)); });
}

void SDKCallbackInf::jumpPage(const std::string& data) {
    PrintLog("jumpPage : " + data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::giveUserReward(const std::string& data) {
    PrintLog("giveUserReward:" + data);
    if (data.empty()) return;
    const Json message = parseOrNull(data);
    if (!message.isObject()) return Console::error("解析出来的数据 = ");
    const Json::Items* entries = optArray(message, "data");
    if (isRefusal(message) || !entries) return;

    Table<GRewardItem> rewards;
    // The entries are parsed one by one and keep their order, so the listener gets one item for
    // each entry, along with the raw text.
    for (const Json& entry : *entries) rewards.push_back(parseReward(textOf(entry)));
    if (callback) callback->OnGotServerData(data, rewards);
}

void SDKCallbackInf::reduceUserItems(const std::string& items) {
    PrintLog("reduceUserItems:" + items);
    if (items.empty()) return;
    ServerMessage::handle("reduceUserItems", [&] {
        const Table<std::string> pieces = ServerMessage::pieces(items, 2);
        // The message holds item and count only, so "20_3" takes 3 of item 20. The type is fixed
        // here and `typeId` keeps its default.
        const GRewardItem taken{.itemId = ServerMessage::integer(pieces[0]),
                                .count = ServerMessage::integer(pieces[1]),
                                .type = GRewardType::消耗物品};
        if (callback) callback->OnGotServerData(items, {taken});
    });
}

void SDKCallbackInf::onGotCDKey(const std::string& data) {
    PrintLog("onGotCDKey:" + data);
    const Json message = parseOrNull(data);
    // The whole text is handed on and parsed again there. Both an unusable answer and a refusal
    // fall through to the tip.
    if (message.isObject() && !isRefusal(message)) return giveUserReward(data);
    if (const auto& game = *ZELSDK::mInf) game->ShowTips("Invalid Code");
}

void SDKCallbackInf::onGotPackListData(const std::string& data) {
    PrintLog("onGotPackListData:" + data);
    // An empty message leaves the data of the previous one in place.
    if (!data.empty()) ZELSDK::serverControlData = data;

    const Json message = parseOrNull(data);
    if (const Json* parameters = message.find("param")) {
        // Leaves before the event below, so the listener hears nothing in this case. A message
        // without "param" does reach it.
        if (!parameters->isObject()) return;
        for (const auto& [key, value] : parameters->members()) {
            if (key.empty()) continue;
            // Replaces the value of a known key; keys that this message does not mention keep
            // theirs.
            ZELSDK::serverDynamicData->insert_or_assign(key, textOf(value));
            Console::error(concat(key, "=> ", textOf(value)));
        }
    }
    // Called last, so a listener that reads `serverDynamicData` finds the new values.
    if (const auto& onPackList = *ZELSDK::_onGotPackageListDataEvent) {
        Console::log("call event");
        onPackList(data);
    }
}

void SDKCallbackInf::commonMethod(const std::string& data) {
    ServerMessage::read("commonMethod", data, [](const Json& message) {
        // The method named in the message is logged and not carried out.
        PrintLog(concat("commonMethod:", optString(message, "method"), ",", optString(message, "param")));
    });
}

}  // namespace ember

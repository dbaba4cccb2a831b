/*
 * Receives messages that arrive by method name on one named scene object and passes each to
 * whoever handles it. Reward and item messages go to the game interface that `inf` caches, rank
 * answers to two replaceable callbacks, and mission orders and a storage refusal to handlers held
 * by `ZELSDK`. With no taker a message is dropped, except that orders and the refusal leave a
 * trace in `ZELSDK`.
 */
#include "services/sdk/receivers/SDKLinkUI.h"

#include "engine/scene/Registry.h"
#include "services/sdk/SDKCallback.h"
#include "services/sdk/ZELSDK.h"
#include "services/sdk/receivers/SDKCallbackInf.h"

namespace ember {
namespace {

// With no handler registered yet, the orders are appended to `kept`, so two early messages leave
// two entries in order of arrival.
void raiseOrKeep(const std::string& orders, const ZELSDK::TextEvent& handler, Table<std::string>& kept) {
    if (orders.empty()) return;
    handler ? handler(orders) : kept.push_back(orders);
}

}  // namespace

REGISTER_COMPONENT(SDKLinkUI)

void SDKLinkUI::CheckEnv() {
    if (Instance()) return;
    if (const Ref<Object> named = Object::find(objectName)) named->add<SDKLinkUI>();
}

Ref<SDKCallbackInf> SDKLinkUI::inf() {
    if (!_inf) _inf = ZELSDK::user->getInf();
    return _inf;
}

void SDKLinkUI::onCreate() {
    // A second copy stops here: this method neither gives it the name that the messages are sent
    // to nor keeps it across levels.
    if (Instance() != Ref(this)) return;
    object().name = objectName;
    object().keepAcrossLevels();
}

void SDKLinkUI::giveUserReward(const std::string& data) {
    if (inf()) inf()->giveUserReward(data);
}

void SDKLinkUI::reduceUserItems(const std::string& items) {
    if (inf()) inf()->reduceUserItems(items);
}

void SDKLinkUI::getNeverReadMailNum() {
    const int count = ZELSDK::user->getNeverReadMailNum();
    if (const auto& game = *ZELSDK::mInf) game->OnMailCountChanged(count);
}

void SDKLinkUI::OnUploadRankScoreResultReceiver(const std::string& data) {
    if (uploadRankCB) uploadRankCB(data);
}

void SDKLinkUI::OnGetRankDataResultReceiver(const std::string& data) {
    if (getRanksDataCB) getRanksDataCB(data);
}

void SDKLinkUI::ZELMissionOrders(const std::string& data) {
    Console::error("ZELMissionOrders>>>>" + data);
    raiseOrKeep(data, ZELSDK::_onZELMissOrderEvent, *ZELSDK::missOrdersBeforeEventReg);
}

void SDKLinkUI::MissionOrders(const std::string& data) {
    Console::error("MissionOrders>>>>" + data);
    raiseOrKeep(data, ZELSDK::_onIOSMissOrderEvent, *ZELSDK::iosMissOrdersBeforeEventReg);
}

void SDKLinkUI::RefuseStoragePermission() {
    Console::error("RefuseStoragePermission>>>>");
    // The flag is set only when nobody listens; a listener takes the refusal instead.
    if (const auto& onRefused = *ZELSDK::_onRefuseStoragePermissionEvent) return onRefused();
    ZELSDK::isAlreadyRefuseStoragePermission = true;
}

}  // namespace ember

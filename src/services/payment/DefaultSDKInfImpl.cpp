#include "services/payment/DefaultSDKInfImpl.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "services/ServerMessage.h"
#include "services/payment/Goods.h"
#include "services/payment/KeptRevive.h"
#include "services/payment/PayPoint.h"

namespace ember {
namespace {

constexpr int lastRedeliveredPayPoint = PayPoint::awakeningSkill;
constexpr int maxHeroLevel = 50;
/// An order does not say which hero it was for, so it goes to every hero that the player has ever raised.
constexpr int raisedHeroLevel = 2;

/// Only shields and the currency packs can be bought several times over.
Goods::Items itemsOf(int payPoint, int count) {
    Goods::Items items = Goods::of(payPoint);
    if (payPoint >= PayPoint::shields && payPoint <= PayPoint::largeDiamondPack) {
        for (AchiveItemPro& item : items) item.achNum = toInt(static_cast<double>(item.achNum) * count);
    }
    return items;
}

void awakenHeroes(int payPoint) {
    Data& data = *Data::self;
    for (int playerI = 0; playerI < Data::heroCount; ++playerI) {
        int& level = data.savePlayers[playerI].level;
        if (level < raisedHeroLevel) continue;
        if (payPoint == PayPoint::maxLevel) level = maxHeroLevel;
        if (payPoint == PayPoint::awakeningSkill) data.isSkill4Buyed(playerI) = true;
    }
}

}  // namespace

REGISTER_COMPONENT(DefaultSDKInfImpl)

void DefaultSDKInfImpl::MissionOrders(const std::string& json) {
    ServerMessage::read("MissionOrders", json, [this](const Json& orders) {
        for (const auto& [name, count] : orders.members()) {
            const int payPoint = ServerMessage::integer(name);
            AddPayItem(payPoint, ServerMessage::integer(ServerMessage::text(count)));
        }
    });
}

void DefaultSDKInfImpl::AddPayItem(int payPoint, int count) {
    Console::log(concat("chargeId:", payPoint, "count:", count));
    Goods::Items granted;
    if (count >= 1 && payPoint <= lastRedeliveredPayPoint) {
        granted = Goods::grant(itemsOf(payPoint, count));
        Goods::grantPrivilege(payPoint);
        awakenHeroes(payPoint);
    }
    // A revive that was paid for and never given: its run is gone, so it waits for the hero's next fall.
    if (count >= 1 && payPoint == PayPoint::revive) KeptRevive::keep();
    Data::self->SetSaveData();
    UiMgr::self->setFightingPower();
    UiMgr::self->achievePanel->showRewards(granted);
}

}  // namespace ember

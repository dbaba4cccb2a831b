/*
 * Turns each record into a list of setter names and values, and plays that list to the Java log
 * class. The class is looked up in onCreate, which also publishes `self`; logPageStep uses `self`
 * unchecked, so the component has to be created before the first page step.
 */
#include "services/logs/Logment.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "services/SdkClasses.h"

namespace ember {

REGISTER_COMPONENT(Logment)

void Logment::onCreate() {
    self = this;
    mJavaClass = AndroidClass(SdkClasses::log);
}

void Logment::setPageGoto(const PageLog& log) const {
    const Json::Members fields = {
        {"setPageType", log.type},
        {"setPageFrom", log.OriPage},
        {"setPageTo", log.GoalPage},
        {"setPageRemark", log.remark},
    };
    send(LogParam::PAGE_TYPE, fields);
}

void Logment::setCharge(const ChargeLog& log) const {
    // By way of its digits, so that a price of 0.1 does not widen to 0.10000000149.
    const double price = parseDouble(concat(log.chargeCnt)).value_or(0);
    // A price whose text does not parse goes out as 0.
    const Json::Members fields = {
        {"setChargeMoney", price},
        {"setChargeId", log.sdkId},
        {"setChargeLevel", log.capterLevel},
        {"setChargeMaxLevel", log.capterMaxLevel},
        {"setChargeHeroId", log.consumeItem},
        {"setChargePath", log.uiPos},
    };
    send(LogParam::CHARGE_TYPE, fields);
}

// The setter names do not all match the fields: setConsumeDistance takes the chapter number and
// setConsumeHeroId the joined item text.
void Logment::setConsumeLog(const ConsumeLog& log) const {
    const Json::Members fields = {
        {"setConsumeItemId", log.itemID},
        {"setConsumeDistance", log.capterLevel},
        {"setConsumeMaxLevel", log.capterMaxLevel},
        {"setConsumeCardNum", log.ConsumeCardNum},
        {"setConsumeDiamondNum", log.consumeDiamond},
        {"setConsumeHeroId", log.consumeItem},
        {"setConsumePath", log.uiPos},
    };
    send(LogParam::CONSUME_TYPE, fields);
}

// Here too the pairs matter more than the names: setDeathRoadName takes capterLevel and
// setDeathPath takes hard.
void Logment::setDeathLog(const DeathLog& log) const {
    const Json::Members fields = {
        {"setDeathScore", log.score},           {"setDeathDistance", log.distance},
        {"setDeathRoadName", log.capterLevel},  {"setDeathRevieveCount", log.reviveCnt},
        {"setDeathItemCosts", log.itemConsume}, {"setDeathDiamondNum", log.diamond},
        {"setDeathResult", log.result},         {"setDeathItems", log.itemHave},
        {"setDeathGameStar", log.achieveStar},  {"setDeathCoinCollection", log.coinGet},
        {"setDeathGameTime", log.capterTime},   {"setDeathPath", log.hard},
        {"setDeathHeroId", log.heroProperty},
    };
    send(LogParam::DEATH_TYPE, fields);
}

// Only the first and last calls name the record type, so the setters have to stay between them. A
// page record opens with 8, runs its four setters in list order and closes with 8.
void Logment::send(LogParam type, const Json::Members& fields) const {
    if (!mJavaClass) return;
    mJavaClass.call("initLogT", static_cast<int>(type));
    for (const auto& [setter, value] : fields) mJavaClass.call(setter, value);
    mJavaClass.call("sendLogT", static_cast<int>(type), "");
}

// PageLog starts with the type, which comes last among the parameters here.
void logPageStep(std::string from, std::string to, std::string remark, int type) {
    Logment::self->setPageGoto({type, std::move(from), std::move(to), std::move(remark)});
}

}  // namespace ember

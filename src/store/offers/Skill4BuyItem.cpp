/*
 * Sells the awakening skill of the current hero. The sure button opens the awakening skill bag for
 * a special user; otherwise it leads through the question and the payment to the grant, which
 * marks the skill as bought, shows the reward and closes the panel.
 */
#include "store/offers/Skill4BuyItem.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/bags/AwakeSkillBuyBag.h"
#include "store/purchase/BuyButtons.h"
#include "store/purchase/LogName.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(Skill4BuyItem)

void Skill4BuyItem::onOpen() {
    PriceText->text = "仅需12元即可获得，专属觉醒技能任你使用";
    for (int i = 0; i < skillLooks.count(); ++i) skillLooks[i]->setActive(i == Data::self->curPlayerI);
    BuyButtons{buyBtn, receiveBtn}.show(Purchase::isSpecialUser());
    holdPause();
    holdBackKey([this] { OnBack(); });
}

void Skill4BuyItem::OnSure() {
    Purchase::isSpecialUser() ? UiMgr::self->awakeSkillBuyBag->show() : buySkill4();
}

void Skill4BuyItem::buySkill4() {
    UiSound::confirm();
    Purchase::confirm("确认花费12元购买觉醒技能?", [this] { upMaxLevel(PayPoint::awakeningSkill); });
}

void Skill4BuyItem::upMaxLevel(int payPoint) {
    // Taken before the payment: the answer may come after the current hero has changed, and the
    // skill must go to the hero it was sold for.
    const int playerI = Data::self->curPlayerI;
    logPageStep("选人界面", "觉醒技能", LogName::hero(playerI));
    Purchase::pay(payPoint, [this, playerI] {
        logPageStep("选人界面", "超级觉醒");
        buyPetBack(playerI);
    });
}

void Skill4BuyItem::buyPetBack(int playerI) {
    // No save is needed here, as `Purchase::pay` settles right after the grant.
    Data::self->isSkill4Buyed(playerI) = true;
    Purchase::showRewards({{achieveType::Skill4, 1, playerI}});
    hide();
}

}  // namespace ember

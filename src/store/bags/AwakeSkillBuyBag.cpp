/*
 * Shows the current hero's row of the description tables with the price of the awakening skill,
 * and leaves the purchase to the skill panel, hiding as soon as that call returns.
 */
#include "store/bags/AwakeSkillBuyBag.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/payment/PayPoint.h"
#include "store/offers/Skill4BuyItem.h"

namespace ember {

REGISTER_COMPONENT(AwakeSkillBuyBag)

void AwakeSkillBuyBag::showGood() {
    describe(Data::self->curPlayerI, PayPoint::awakeningSkill);
}

void AwakeSkillBuyBag::buyBag() {
    UiMgr::self->skill4BuyItemPanel->buySkill4();
    hide();
}

}  // namespace ember

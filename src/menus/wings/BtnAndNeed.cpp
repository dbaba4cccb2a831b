/*
 * Drives the button that sells the worn wing or opens its upgrade. showWing() sets the button's
 * face from a WingLevel, and Intensify() reads the level afresh on a press and branches the same
 * way. The static self lets the wing screen read prices from wingSdk and start a purchase through
 * buyWingNext().
 */
#include "menus/wings/BtnAndNeed.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingScreenLevel.h"
#include "menus/wings/WingUpgrade.h"
#include "services/logs/Logment.h"
#include "store/bags/WingBuyBag.h"
#include "store/purchase/LogName.h"

namespace ember {

REGISTER_COMPONENT_AS(BtnAndNeed, "WingUpPanel.BtnAndNeed")

void BtnAndNeed::onCreate() {
    WingColumn::onCreate();
    self = this;
}

void BtnAndNeed::Intensify() {
    const UiMgr& ui = *UiMgr::self;
    // showWing() deactivates the button for a negative index, so a press is expected to find a
    // real wing here.
    const int wingI = wornWingI();
    UiSound::click();
    if (WingLevel::of(wingI).isOwned()) return ui.wingUpgrade->OpenPanel();
    if (ui.isSpecialUser) return ui.wingBuyBag->open(Data::self->curPlayerI);

    const WingSale sale(wingI, wingSdk[wingI]);
    // The lambdas copy the sale, as the local one is gone once this method returns; the copy also
    // keeps the wing and hero of the press.
    sale.confirm(WingScreenLevel::self->WingNames[wingI], [sale] {
        // Runs twice in a completed sale: once when the price is confirmed, and again as the
        // callback of pay() after the wing is granted.
        const Action log = [sale] { sale.log("选择翅膀界面", "购买"); };
        log();
        sale.pay(log);
    });
}

void BtnAndNeed::buyWingNext() {
    const int wingI = wornWingI();
    logPageStep("翅膀选择界面", "购买", LogName::wing(wingI));
    WingSale(wingI, wingSdk[wingI]).pay();
}

void BtnAndNeed::showWing(int wingI) {
    intensifyBtn->object().setActive(wingI >= 0);
    if (wingI < 0) return;
    // The faces follow the level. With a cap of 5, level 0 shows the price, level 3 shows the
    // upgrade costs, and level 5 shows the full mark on a button that cannot be pressed.
    const WingLevel wing = WingLevel::of(wingI);
    const bool isForSale = !wing.isOwned();
    intensifyBtn->interactable = !wing.isFull();
    FullLevelTF->setActive(wing.isFull());
    UpLevelTF->setActive(wing.canRise());
    UpCostTF->setActive(wing.canRise());
    UnlockTF->setActive(isForSale);
    SrictUnlockTF->setActive(Data::isStrictUI);
    unlockStrict->setActive(isForSale && !Data::isStrictUI);
    priceModUp->object().setActive(isForSale);
    priceModTextUp->object().setActive(isForSale);

    UnlockText->text = priceModUp->text = concat(wingSdk[wingI].costCnt);
    intensifyCost->text = concat(wing.upGradeCoinCost);
    needWingDebsTxt->text = concat("升级所需:", wing.upGradeFeatherCost);
}

}  // namespace ember

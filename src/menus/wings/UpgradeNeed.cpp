/*
 * Sells or raises the wing that the upgrade screen shows, through one button. Upgrade() sends an
 * unowned wing to buyWing(); for an owned one it tries coins with feathers, then offers diamonds
 * if feathers are short or a top-up if coins are. Both ways of paying end in raise(), which is
 * where the level changes and is saved. The wing index is captured at the press, so later
 * callbacks stay with that wing even if the screen moves on.
 */
#include "menus/wings/UpgradeNeed.h"

#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingUpgrade.h"
#include "menus/wings/WingUpgradeViews.h"
#include "services/logs/Logment.h"
#include "store/bags/WingBuyBag.h"
#include "store/purchase/LogName.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/TopUp.h"

namespace ember {

namespace {

constexpr const char* page = "翅膀升级界面";

const char* originPage() {
    return UiMgr::self->isFromChapterSelect ? "选关界面" : "翅膀选择界面";
}

WingLevel shownWing() {
    return WingLevel::of(UiMgr::self->wingUpgrade->curWingI);
}

}  // namespace

REGISTER_COMPONENT_AS(UpgradeNeed, "WingUpgrade.UpgradeNeed")

void UpgradeNeed::refresh() {
    SetBtnShow();
    // Fired after the button is redrawn, to let listeners redraw the rest of the screen.
    SuccessAction.fire();
}

void UpgradeNeed::SetBtnShow() const {
    const WingLevel wing = shownWing();
    for (const Ref<Text>& forSale : {Unlock, PriceText, YuanText}) forSale->object().setActive(!wing.isOwned());
    Advance->object().setActive(wing.canRise());
    NeedTF->setActive(wing.canRise());
    FullLevel->object().setActive(wing.isFull());
    // A full wing locks the button; an unowned one leaves it usable, because the same button then
    // buys.
    UpgradeBtn->interactable = !wing.isFull();

    Unlock->text = Data::isStrictUI ? "购买" : "解锁";
    PriceText->text = concat(wingSdk[wing.wingI].costCnt);
    CoinNeed->text = concat(wing.upGradeCoinCost);
    FeatherNeed->text = concat(wing.upGradeFeatherCost);
}

void UpgradeNeed::Upgrade() {
    UiSound::click();
    const WingLevel wing = shownWing();
    const int wingI = wing.wingI;
    if (!wing.isOwned()) return buyWing(wingI);

    const int outcome = ConsumeCoinCost(wingI);
    if (outcome == Data::materialShort) {
        // The first callback leaves for the boss chapters to earn feathers; the second pays for
        // the same level with diamonds instead.
        UiMgr::self->tipMessage->showDiamondBuy(false, wing.upGradeDiomandCost,
                                                "羽毛不足，前往通关BOSS副本可以获得羽毛材料", goToBossChapters,
                                                [this, wingI] { upgradeByDiamond(wingI); });
    } else if (outcome == Data::coinsShort) {
        // The retry calls ConsumeCoinCost() directly and drops its answer, so it does not open a
        // further dialog as a press of the button would.
        const TopUp topUp{.onPaying = [wingI] { logPageStep(page, "升级", LogName::wing(wingI)); },
                          .onPaid = [wingI] { logPageStep(originPage(), "升级", LogName::wing(wingI)); },
                          .retry = [this, wingI] { ConsumeCoinCost(wingI); }};
        topUp.offer();
    }
}

void UpgradeNeed::buyWing(int wingI) {
    const UiMgr& ui = *UiMgr::self;
    if (ui.isSpecialUser) {
        // The wing is put on the current hero before the bag opens, although it is not owned yet.
        Data::self->curSavePlayer().normalWingI = wingI;
        return ui.wingBuyBag->open(Data::self->curPlayerI);
    }
    const WingSale sale(wingI, wingSdk[wingI]);
    const Ref<WingUpgrade> screen = ui.wingUpgrade;
    sale.confirm(screen->level->WingNames[wingI], [=, this] {
        sale.log(page, "解锁");
        sale.pay([=, this] {
            sale.log(originPage(), "解锁");
            // The screen may show a different wing by the time the sale is granted. The bought one
            // must be brought back before refresh(), because SetBtnShow() reads the screen's
            // curWingI.
            if (screen->curWingI != wingI) screen->showWing(wingI);
            refresh();
        });
    });
}

// Takes coins and feathers for one level and raises the wing if that succeeded. Costs are worked
// out from the level at the time of the call, so a retry charges for the level then due.
int UpgradeNeed::ConsumeCoinCost(int wingI) {
    const WingLevel wing = WingLevel::of(wingI);
    // A wing at its cap counts as paid with nothing taken, so the caller offers neither diamonds
    // nor a top-up.
    if (wing.isFull()) return Data::paid;
    const int outcome = Data::self->SetUseWingDeb(wing.upGradeCoinCost, wing.upGradeFeatherCost, WingStage);
    if (outcome == Data::paid) raise(wingI, PaidWith::Coins, wing.upGradeCoinCost);
    return outcome;
}

bool UpgradeNeed::ConsumeDiamondCost(int wingI) {
    const WingLevel wing = WingLevel::of(wingI);
    if (wing.isFull()) return true;
    // The diamonds are taken before the level rises; a refusal leaves the wing as it was, and the
    // false result leads to the top-up.
    if (!Data::self->SetUseDiamond(wing.upGradeDiomandCost)) return false;
    raise(wingI, PaidWith::Diamonds, wing.upGradeDiomandCost);
    return true;
}

void UpgradeNeed::upgradeByDiamond(int wingI) {
    if (ConsumeDiamondCost(wingI)) return;
    const TopUp topUp{.currency = TopUp::Currency::Diamonds,
                      .cost = WingLevel::of(wingI).upGradeDiomandCost,
                      .onPaying = [wingI] { logPageStep(page, "钻石升级", LogName::wing(wingI)); },
                      .onPaid = [wingI] { logPageStep("选择翅膀界面", "钻石升级", LogName::wing(wingI)); },
                      .retry = [this, wingI] { ConsumeDiamondCost(wingI); }};
    topUp.offer();
}

// Expects the price to be already taken and the cap already checked, as both Consume methods do;
// it tests neither itself.
void UpgradeNeed::raise(int wingI, PaidWith currency, int cost) {
    // The pre-increment makes the logged level the new one: a wing going from 3 to 4 is logged as
    // 4.
    const int level = ++Data::self->saveNormalWings[wingI].stageLevel;
    Data::self->SetSaveData();
    logSpend(currency, cost, SpentOn::Level, wingSdk[wingI].ItemId, level);
    UpPanel::celebrate();
    MenuRefresh::selectWing(wingI);
}

}  // namespace ember

/*
 * Sells hero levels on the upgrade screen. A press tries to pay from the wallet first, and a
 * shortage turns into a top-up offer that repeats the payment once it succeeds. The one-key path
 * sells the level cap for money through the base class. Both paths end in `showAdvanceSuccess`,
 * which redraws the buttons from saved data.
 */
#include "menus/upgrades/BtnCtl.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/upgrades/Upgrades.h"
#include "services/logs/Logment.h"
#include "store/bags/SuperAwakeBuyBag.h"
#include "store/purchase/LogName.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"
#include "store/purchase/TopUp.h"

namespace ember {

namespace {

constexpr const char* page = "人物升级界面";

// The flags are tested in order, so the chapter screen wins if several are set. With none set, the
// upgrade screen itself is named.
const char* originPage() {
    const UiMgr& ui = *UiMgr::self;
    if (ui.isFromChapterSelect) return "选关界面";
    if (ui.isFromSelectRole) return "选人界面";
    return ui.isFromWinPanel ? "胜利界面" : page;
}

}  // namespace

REGISTER_COMPONENT_AS(BtnCtl, "RoleUpgrade.BtnCtl")

void BtnCtl::onStart() {
    HeroLevelButtons::onStart();
    oneKeyAdvanceRMBText1Down->hide();
}

void BtnCtl::Upgrade() {
    UiSound::click();
    // The hero is fixed here and captured by the retry, so a top-up pays for the same hero even if
    // the selection changes meanwhile.
    const int playerI = Data::self->curPlayerI;
    if (payForLevel(playerI)) return;

    if (UiMgr::self->isShowSecond) logPageStep(page, "升级", LogName::hero(playerI));
    const Price price = priceOf(HeroLevel::of(playerI));
    TopUp{
        .currency = price.isInDiamonds ? TopUp::Currency::Diamonds : TopUp::Currency::Coins,
        .cost = price.amount,
        .bag = price.isInDiamonds ? TopUp::Bag::InPlaceOfConfirmation : TopUp::Bag::ForSpecialUsers,
        .retry = [this, playerI] { payForLevel(playerI); },
    }
        .offer();
}

void BtnCtl::OneKeyAdvanceJudge() {
    Purchase::isSpecialUser() ? UiMgr::self->superAwakeBuyBag->show() : OneKeyAdvance();
}

void BtnCtl::OneKeyAdvance() {
    UiSound::confirm();
    sellMaxLevel(page, originPage(), [this] { showAdvanceSuccess(); });
}

// The diamond price starts at its base on the switch level and does not carry on from the coin
// price. With a switch level of 10, a base of 50 and a step of 5, level 10 costs 50 diamonds and
// level 12 costs 60. Level 9 still costs `CoinBase` plus 9 coin steps.
BtnCtl::Price BtnCtl::priceOf(const HeroLevel& hero) const {
    const upCost& row = upGradeNeed[hero.playerI];
    const int diamondLevels = hero.level - row.CoinBecomeDiamondLevel;
    if (diamondLevels >= 0) return {true, row.DiamondBase + diamondLevels * row.DiamondAddWithLevel};
    return {false, row.CoinBase + hero.level * row.CoinAddWithLevel};
}

void BtnCtl::SetBtnShow() const {
    const HeroLevel hero = HeroLevel::current();
    showFace(hero);
    UpgradeBtn->interactable = !hero.isFull();
    AdvanceBtn->object().setActive(hero.canRise());
    NeedTF->setActive(hero.canRise());

    const Price price = priceOf(hero);
    NeedText->text = concat(price.amount);
    CoinIma->object().setActive(!price.isInDiamonds);
    DiamondIma->object().setActive(price.isInDiamonds);
}

bool BtnCtl::payForLevel(int playerI) {
    Data& data = *Data::self;
    const HeroLevel hero = HeroLevel::of(playerI);
    // A full hero counts as paid: nothing is spent, and `Upgrade` offers no top-up. A retry may
    // find the cap already reached.
    if (hero.isFull()) return true;
    // The price is worked out again from the saved level, so a retry never uses an old amount. It
    // must be read before the level goes up below.
    const auto [isInDiamonds, amount] = priceOf(hero);
    if (!(isInDiamonds ? data.SetUseDiamond(amount) : data.SetUseCoin(amount))) return false;

    logFreeStep(page, "升级", LogName::hero(playerI));
    const int level = ++data.savePlayers[playerI].level;
    data.SetSaveData();
    if (isInDiamonds) {
        logSpend(PaidWith::Diamonds, amount, SpentOn::Level, UiMgr::self->selectRolePanel->PlayerItemId[playerI],
                 level);
    } else {
        logSpend(PaidWith::Coins, amount, SpentOn::Level, itemIdOf(PaidWith::Coins), level);
    }
    showAdvanceSuccess();
    return true;
}

void BtnCtl::showAdvanceSuccess() {
    UpPanel::celebrate();
    // A retry or the offer bag can finish while this screen is closed. The celebration still
    // plays, but listeners and buttons are left alone; `onEnable` redraws them next time.
    if (isShown()) {
        SuccessAction.fire();
        SetBtnShow();
    }
    MenuRefresh::turnToHeroUnlessTeaching(Data::self->curPlayerI);
}

}  // namespace ember

/*
 * Sells a pet that is not owned and raises one that is, with coins and food or with diamonds. A
 * payment that succeeds goes through raise, which lifts the level, saves, logs and redraws the
 * screen; a shortage leads to a diamond offer or a top-up whose retry runs the same payment again.
 * The pet's index is captured by value throughout, so a later move of the carousel cannot change
 * which pet is paid for.
 */
#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/pets/MidPetCtl.h"
#include "menus/pets/PetLevel.h"
#include "menus/pets/PetPanel.h"
#include "menus/upgrades/UpPanel.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/ReadData.h"
#include "store/bags/PetsBuyBag.h"
#include "store/purchase/LogName.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"
#include "store/purchase/TopUp.h"

namespace ember {

namespace {

constexpr const char* page = "宠物界面";
constexpr int buttonSound = 1;

const SaleRow& saleOf(int petI) {
    return UiMgr::self->PetPanelTF->petSdk[petI];
}

std::string logNameOf(int petI) {
    // The log name goes by the offset from the first pet's pay point: an sdkId of pet0 + 2 asks
    // for name 2.
    return LogName::pet(saleOf(petI).sdkId - PayPoint::pet0);
}

void buy(int petI) {
    logPageStep(page, "购买", logNameOf(petI));
    // The unlocking waits in the callback, so nothing is granted merely by starting the payment.
    Purchase::pay(saleOf(petI).sdkId, [petI] {
        Data::self->unlockPet(petI);
        MenuRefresh::choosePet(petI);
        UiSound::upgrade();
        Purchase::showRewards({{achieveType::Pet, 1, petI}});
    });
}

void raise(int petI, PaidWith currency, int cost) {
    // The cost must already be taken by the caller. The level is raised before the save and the
    // log, so both carry the new value.
    const int level = ++Data::self->savePetLevels[petI];
    Data::self->SetSaveData();
    logSpend(currency, cost, SpentOn::Level, saleOf(petI).ItemId, level);
    UpPanel::celebrate();
    const Ref<PetPanel> screen = UiMgr::self->PetPanelTF;
    // Selecting the pet again fires AvatarShow, which redraws the columns with the new level and
    // prices. A hidden screen is left alone.
    if (screen->isShown()) screen->midPetCtl->showAvatar(petI);
}

/// Answers as `Data::SetUsePetFood` does.
int payCoinsAndFood(int petI) {
    const PetLevel pet = PetLevel::of(petI);
    // A full pet counts as paid though nothing is taken, so a retry that comes after the cap is
    // reached ends quietly instead of asking for more money.
    if (pet.isFull()) return Data::paid;
    const int outcome = Data::self->SetUsePetFood(pet.upCostCoin, pet.upCostPetFood);
    if (outcome == Data::paid) raise(petI, PaidWith::Coins, pet.upCostCoin);
    return outcome;
}

/// False for a shortage.
bool payDiamonds(int petI) {
    const PetLevel pet = PetLevel::of(petI);
    if (pet.isFull()) return true;
    if (!Data::self->SetUseDiamond(pet.upGradeDiomandCost)) return false;
    raise(petI, PaidWith::Diamonds, pet.upGradeDiomandCost);
    return true;
}

/// Adds the page logs around the payment.
TopUp logged(TopUp topUp, const char* goalOncePaid, int petI) {
    topUp.onPaying = [petI] { logPageStep(page, "钻石升级", logNameOf(petI)); };
    // Only the pointer to the text is captured, so callers must pass a string that outlives the
    // top-up, as the literals here do.
    topUp.onPaid = [goalOncePaid, petI] {
        logPageStep(UiMgr::self->isFromWingSelect ? "翅膀选择界面" : page, goalOncePaid, logNameOf(petI));
    };
    return topUp;
}

void upgradeByDiamond(int petI) {
    if (payDiamonds(petI)) return;
    const TopUp topUp{.currency = TopUp::Currency::Diamonds,
                      .cost = PetLevel::of(petI).upGradeDiomandCost,
                      .alwaysConfirms = true,
                      .retry = [petI] { payDiamonds(petI); }};
    logged(topUp, "钻石升级", petI).offer();
}

/// The pet screen's two buttons: one buys a pet that is not owned, the other raises one that is.
class SummonOrUpgrade : public PetColumn {
public:
    Ref<Button> summonBtn, upGradeBtn;
    Ref<Text> upGradeCost;
    Ref<Object> upLevelTF, fullLevelTF;
    SCENE_FIELDS(summonBtn, upGradeBtn, upGradeCost, upLevelTF, fullLevelTF)

    void summon() {
        const UiMgr& ui = *UiMgr::self;
        const int petI = selectedPetI();
        UiSound::button(buttonSound);
        // The order matters: special users get the bag on either kind of device, and only the
        // remaining mobile players are asked to confirm the price.
        if (ui.isSpecialUser) return ui.petsBuyBag->show();
        if (!ui.isMobile) return buy(petI);
        const SaleRow& sale = saleOf(petI);
        ui.tipMessage->showTips(concat("确认花费", sale.costCnt, "元解锁", ReadData::self->row(sale.sdkId).name, "？"),
                                [petI] { buy(petI); });
    }

    void Advance() {
        const int petI = selectedPetI();
        UiSound::button(buttonSound);
        const int outcome = payCoinsAndFood(petI);
        if (outcome == Data::materialShort) {
            // Short food cannot be topped up with coins, so the player may pay diamonds for the
            // whole level or go to the boss chapters.
            UiMgr::self->tipMessage->showDiamondBuy(false, PetLevel::of(petI).upGradeDiomandCost,
                                                    "口粮不足，前往通关BOSS副本可以获得口粮", goToBossChapters,
                                                    [petI] { upgradeByDiamond(petI); });
        } else if (outcome == Data::coinsShort) {
            logged({.retry = [petI] { payCoinsAndFood(petI); }}, "升级", petI).offer();
        }
    }
    SCENE_HANDLERS(summon, Advance)

private:
    void showPet(int petI) override {
        const PetLevel pet = PetLevel::of(petI);
        summonBtn->object().setActive(!pet.isOwned());
        upGradeBtn->object().setActive(pet.isOwned());
        // With a cap of 10, level 0 shows the summon button, level 4 a live upgrade button, and
        // level 10 a dead one with the full mark.
        upGradeBtn->interactable = pet.canRise();
        upGradeCost->text = concat(pet.upCostCoin);
        upLevelTF->setActive(pet.canRise());
        fullLevelTF->setActive(pet.isFull());
    }
};

}  // namespace

REGISTER_COMPONENT_AS(SummonOrUpgrade, "PetPanel.SummonOrUpgrade")

}  // namespace ember

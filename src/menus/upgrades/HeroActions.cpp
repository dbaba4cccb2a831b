/*
 * Handles the upgrade, weapon and awakening skill buttons of hero selection. Each component polls
 * the hero in front every frame, so switching heroes or buying something needs no notification. A
 * press sets the origin flags in `UiMgr`, then opens the matching screen for an owned hero or the
 * hero shop for one who is not. The upgrade and weapon screens read those flags later to name the
 * origin page in their logs, so they are set before anything opens.
 */
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/upgrades/HeroLevelButtons.h"
#include "menus/upgrades/RoleUpgrade.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/upgrades/WeaponLine.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/bags/SuperAwakeBuyBag.h"
#include "store/offers/Skill4BuyItem.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/LogName.h"
#include "store/purchase/Purchase.h"

namespace ember {

// The buttons of hero selection that act on the hero in front.
namespace {

constexpr const char* page = "选人界面";

/// Where each of them leads for a hero who is not owned.
void openHeroShop() {
    SelectRolePanel::openHeroShop(Data::self->curPlayerI);
}

/// Unlocks or upgrades the hero, and sells their highest level.
class AdvanceBtn : public HeroLevelButtons {
public:
    Ref<Object> OneKeyAdvanceBtn, imgStrict, imgUnstrict;
    Ref<Text> priceMod, priceModText, priceModUp, priceModTextUp, oneKeyAdvanceRMBTextDown;
    SCENE_FIELDS_AFTER(HeroLevelButtons, OneKeyAdvanceBtn, imgStrict, imgUnstrict, priceMod, priceModText, priceModUp,
                       priceModTextUp, oneKeyAdvanceRMBTextDown)

    void onStart() override {
        HeroLevelButtons::onStart();
        oneKeyAdvanceRMBTextDown->hide();
        priceModUp->show();
        priceModTextUp->show();
        imgStrict->hide();
        imgUnstrict->show();
    }

    void onFrame() override {
        // Compares hero, level and cap together, so a level gained or a hero switched both cause a
        // redraw. `shown_` starts with index and level at -1, which differs from a real hero and
        // forces the first draw.
        if (shown_ == HeroLevel::current()) return;
        shown_ = HeroLevel::current();
        showFace(shown_);
        OneKeyAdvanceBtn->setActive(shown_.canRise());
        // Hero 0 has no bundle, so no price appears for them even if they are not owned.
        const bool isForSale = !shown_.isOwned() && shown_.playerI != 0;
        // Hero 0 falls to the second bundle here, which is harmless because `isForSale` is then
        // false and the texts stay empty.
        const ChannelPrice bundlePrice{shown_.playerI == 1 ? PayPoint::hero1Bundle : PayPoint::hero2Bundle};
        priceMod->text = priceModUp->text = isForSale ? concat(bundlePrice.yuan()) : "";
        priceModTextUp->text = isForSale ? "价格：  元" : "";
    }

    void RoleAdvanceBtn() {
        UiMgr& ui = *UiMgr::self;
        const HeroLevel hero = HeroLevel::current();
        // `originPage` in BtnCtl.cpp reads this to log a later one-key sale as coming from hero
        // selection.
        ui.isFromSelectRole = true;
        UiSound::click();
        if (hero.isOwned()) {
            // An owned hero goes to the upgrade screen even at full level; the press itself spends
            // nothing.
            ui.roleUpgrade->OpenPanel();
            return logPageStep(page, "人物升级界面", LogName::hero(hero.playerI));
        }
        if (hero.playerI == 1) ui.isFromStrong = false;
        logPageStep(page, hero.playerI == 1 ? "赤霄礼包界面" : "玄霆礼包界面");
        openHeroShop();
    }

    void OneKeyAdvance() {
        UiSound::confirm();
        // Special users get the offer bag in place of the plain confirmation. The purchase then
        // continues from that bag.
        if (Purchase::isSpecialUser()) return UiMgr::self->superAwakeBuyBag->show();
        // No redraw is needed after the sale, as `onFrame` notices the new level.
        sellMaxLevel(page, page, [] { UpPanel::celebrate(); });
    }
    SCENE_HANDLERS(RoleAdvanceBtn, OneKeyAdvance)

private:
    HeroLevel shown_;
};

/// Opens the weapon screen, and hints at it while the next step is affordable.
class WeaponBtn : public Component {
public:
    Ref<Image> weaponUpTipIma;
    Table<Ref<Object>> WeaponBtnNew;  // by hero
    SCENE_FIELDS(weaponUpTipIma, WeaponBtnNew)

    void onFrame() override {
        const HeroLevel hero = HeroLevel::current();
        // Shows the button art of the hero in front and hides the rest. The table is indexed by
        // hero, so its order must match `playerI`.
        for (int i = 0; i < WeaponBtnNew.count(); ++i) WeaponBtnNew[i]->setActive(i == hero.playerI);
        // Ownership is tested first, so the weapon line is not looked up for a hero who is not
        // owned.
        weaponUpTipIma->object().setActive(hero.isOwned() && WeaponLine::current().canAffordNextStep());
    }

    void GoWeapon() {
        UiMgr& ui = *UiMgr::self;
        // The flags are set even when the press ends in the hero shop.
        ui.isFromSelectRole = ui.isFromWeaponUp = true;
        ui.isFromStrong = false;
        logPageStep(page, "武器升级界面", "专属武器");
        UiSound::confirm();
        // The weapon screen needs an owned hero; for others the same button sells the hero.
        HeroLevel::current().isOwned() ? ui.WeaponUpPanelTF->showWeaponPanelNormal() : openHeroShop();
    }
    SCENE_HANDLERS(GoWeapon)
};

/// Offers the hero's awakening skill, and hints at it until it is bought.
class Skill4Buy : public Component {
public:
    Ref<Image> weaponUpTipIma;
    SCENE_FIELDS(weaponUpTipIma)

    void onFrame() override { weaponUpTipIma->object().setActive(!isBought()); }

    void buySkill4() {
        UiMgr& ui = *UiMgr::self;
        ui.isFromSelectRole = true;
        ui.isFromStrong = false;
        const bool ownsHero = HeroLevel::current().isOwned();
        // A skill already bought makes the press silent. The ownership test matters: a hero who is
        // not owned still leads to the shop.
        if (ownsHero && isBought()) return;
        UiSound::confirm();
        ownsHero ? ui.skill4BuyItemPanel->showSkill4RecommdItem() : openHeroShop();
    }
    SCENE_HANDLERS(buySkill4)

private:
    // Asked afresh on each call, so the hint follows both a purchase and a change of hero.
    static bool isBought() { return Data::self->isSkill4Buyed(Data::self->curPlayerI); }
};

}  // namespace

REGISTER_COMPONENT_AS(AdvanceBtn, "SelectRolePanel.AdvanceBtn")
REGISTER_COMPONENT_AS(WeaponBtn, "SelectRolePanel.WeaponBtn")
REGISTER_COMPONENT_AS(Skill4Buy, "SelectRolePanel.Skill4Buy")

}  // namespace ember

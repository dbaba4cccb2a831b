/*
 * Reads a hero's level and cap, and holds the button faces and the max-level sale shared by two
 * screens. The sale runs from confirmation to payment to the raised level, then hands over to the
 * caller's callback.
 */
#include "menus/upgrades/HeroLevelButtons.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/LogName.h"
#include "store/purchase/Purchase.h"

namespace ember {

namespace {

constexpr ChannelPrice maxLevelPrice{PayPoint::maxLevel};

}  // namespace

HeroLevel HeroLevel::of(int playerI) {
    return {playerI, Data::self->savePlayers[playerI].level, UiMgr::self->PlayerProperty[playerI].RoleMaxlevel};
}

HeroLevel HeroLevel::current() {
    return of(Data::self->curPlayerI);
}

void HeroLevelButtons::onStart() {
    oneKeyAdvanceRMBText->hide();
    oneKeyAdvanceRMBTextUp->show();
    oneKeyAdvanceRMBText1Up->show();
    maxLevelPrice.writeTo(oneKeyAdvanceRMBText);
    maxLevelPrice.writeTo(oneKeyAdvanceRMBTextUp);
}

void HeroLevelButtons::showFace(const HeroLevel& hero) const {
    // With a cap above zero exactly one face shows: at a cap of 10, level 0 gives `Unlock`, 1 to 9
    // `Advance`, and 10 `FullLevel`.
    Unlock->object().setActive(!hero.isOwned());
    Advance->object().setActive(hero.canRise());
    FullLevel->object().setActive(hero.isFull());
}

void HeroLevelButtons::sellMaxLevel(const std::string& page, const std::string& successPage, Action onRaised) {
    // Copied into both callbacks, so the hero who was confirmed is the one raised, whoever is in
    // front when payment ends.
    const HeroLevel hero = HeroLevel::current();
    Purchase::confirm(concat("确认花费", maxLevelPrice.yuan(), "元直接满级?"), [=] {
        logPageStep(page, "超级觉醒", LogName::hero(hero.playerI));
        Purchase::pay(PayPoint::maxLevel, [=] {
            logPageStep(successPage, "超级觉醒");
            // Must precede `onRaised`, since `BtnCtl` redraws from the saved level there.
            Data::self->savePlayers[hero.playerI].level = hero.RoleMaxlevel;
            onRaised();
        });
    });
}

}  // namespace ember

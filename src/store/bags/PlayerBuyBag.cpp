/*
 * Sells a hero for the pay point that the caller passes to `open`. The hero and pay point are
 * stored before the panel is shown, because `showGood` reads them when it opens.
 */
#include "store/bags/PlayerBuyBag.h"

#include "core/state/Data.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(PlayerBuyBag)

void PlayerBuyBag::open(int playerI, int payPoint) {
    playerI_ = playerI;
    sdkId_ = payPoint;
    show();
}

void PlayerBuyBag::showGood() {
    showHero({.hero = playerI_});
    // The tables have no row for hero 0: hero 1 reads row 0 and hero 2 reads row 1.
    describe(playerI_ - 1, sdkId_);
}

void PlayerBuyBag::buyWingBag() {
    UiSound::confirm();
    const std::string name = sdkId_ == PayPoint::hero2 ? "玄霆" : "焰之赤霄";
    Purchase::pay(sdkId_, [this, name, playerI = playerI_] {
        logPageStep(Purchase::cameFromPage(), name + "购买", name);
        // A hero who already has a level is not unlocked or shown as a reward again; the log entry
        // is written and the bag closes either way.
        if (Data::self->savePlayers[playerI].level <= 0) {
            Data::self->unlockHero(playerI);
            MenuRefresh::turnToHeroUnlessTeaching(playerI);
            Purchase::showRewards({{achieveType::Player, 1, playerI}});
        }
        hide();
    });
}

}  // namespace ember

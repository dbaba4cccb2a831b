/*
 * Holds the wing rules that the wing screens share: a wing's level and next cost, the wing now
 * worn, and its sale. WingLevel::of() takes a snapshot from the save and the cost tables, so it
 * must be taken again after a level changes. A WingSale fixes hero, wing and price row when it is
 * built, and its confirm(), log() and pay() work from those copies.
 */
#include "menus/wings/WingRules.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "menus/upgrades/UpPanel.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/LogName.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

WingLevel WingLevel::of(int wingI) {
    const int level = Data::self->saveNormalWings[wingI].stageLevel;
    // Costs grow linearly from the present level: with a coin base of 100 and 50 more a level, a
    // wing at level 3 needs 100 + 3 * 50 = 250 coins for level 4.
    const UiMgr::upWingCost& cost = UiMgr::self->wingUpCost[wingI].wingStageCost.front();
    return {
        .wingI = wingI,
        .WingStageLevel = level,
        .maxStageLevel = Data::self->normalWings[wingI]._stages.front().maxLevel,
        .upGradeCoinCost = cost.CoinBase + level * cost.CoinAddWithLevel,
        .upGradeFeatherCost = cost.WingDebsCost + level * cost.WingDebsAddWithLevel,
        .upGradeDiomandCost = cost.diamondBase + level * cost.diamondAddWithLevel,
    };
}

int wornWingI() {
    return Data::self->curSavePlayer().normalWingI;
}

int randomShowpieceWing() {
    return Random::range(1, Data::wingCount);
}

WingSale::WingSale(int wingI, const SaleRow& row) : playerI_(Data::self->curPlayerI), wingI_(wingI), row_(row) {}

void WingSale::confirm(const std::string& shownName, Action proceed) const {
    Purchase::confirm(concat("确认花费", row_.costCnt, "元购买翅膀 ", shownName, "?"), std::move(proceed));
}

void WingSale::log(const std::string& page, const char* verb) const {
    // The log service knows each wing by these prices, whatever it costs now.
    const Table<int> payPoints{PayPoint::vip1, PayPoint::wing1, PayPoint::wing2, PayPoint::wing3, PayPoint::wing4};
    // Runs parallel to payPoints, so an entry added to one needs its partner at the same position
    // in the other. PayPoint::wing3 sits at index 3 and is logged at 12; an id not in the list
    // gives an empty goal.
    const Table<int> loggedPrices{1, 8, 8, 12, 12};
    const int logged = payPoints.indexOf(row_.sdkId);
    logPageStep(page, logged < 0 ? "" : concat(loggedPrices[logged], "元", verb), LogName::wing(logged));
}

void WingSale::pay(Action onGranted) const {
    // The callback captures values instead of this, so it does not depend on the WingSale still
    // existing when payment completes.
    Purchase::pay(row_.sdkId, [playerI = playerI_, wingI = wingI_, onGranted = std::move(onGranted)] {
        if (wingI == 0) {
            UiMgr::self->achiveVip1();  // the first wing is sold only with it
        } else {
            Data::self->unlockWing(wingI);
            // Uses the hero stored when the sale began, who may no longer be the current one.
            Data::self->savePlayers[playerI].normalWingI = wingI;
        }
        UpPanel::celebrate();
        MenuRefresh::selectWing(wingI);
        // Runs last, when the wing is granted and the menu refreshed, so the callback can read the
        // new state.
        if (onGranted) onGranted();
    });
}

}  // namespace ember

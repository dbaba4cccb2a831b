/*
 * Builds the charge and consume records from the live game state at the moment of construction, so
 * a record has to be made while the screens still stand as they did for the purchase. Both
 * constructors share the same small helpers for chapter, item text and page. Data::self and
 * UiMgr::self are used unchecked and must exist by then.
 */
#include "services/logs/LogRecords.h"

#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "services/payment/PayPoint.h"
#include "services/payment/ReadData.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/Pack.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

// Stands in for the chapter number while the game panel is absent or hidden.
constexpr int outsideARun = -9999;
constexpr int purchasedItemType = 1;

template <class T>
bool isOn(const Ref<T>& component) {
    return component && component->isShown();
}

int chapterNumber() {
    return isOn(UiMgr::self->gamePanel) ? Data::self->curChapterI + 1 : outsideARun;
}

int highestChapterNumber() {
    return Data::self->GetMaxUnlockChapterI() + 1;
}

// Joined by underscores, with a fixed 1 at the end: type 1, item 3, level 2, pet level 4 and
// player level 7 give "1_3_2_4_7_1". A negative savePetI cannot index the pet levels, so 0 is
// written for it.
std::string itemText(int type, int itemId, int level) {
    Data& data = *Data::self;
    const int petLevel = data.savePetI < 0 ? 0 : data.savePetLevels[data.savePetI];
    return concat(type, "_", itemId, "_", level, "_", petLevel, "_", data.curSavePlayer().level, "_1");
}

// An empty stack gives the zero value of LogUiPos.
int topPage() {
    return static_cast<int>(UiMgr::self->UiPos.top().value_or(LogUiPos{}));
}

/// Some goods are credited to the page that led the player to them.
int creditedPage(int payPoint) {
    using enum LogUiPos;
    using namespace PayPoint;
    const UiMgr& ui = *UiMgr::self;
    const bool isOnCurrencyTab = ui.isFromShop && ui.shopPanel && isOn(ui.shopPanel->coinDiamond);
    const bool isOnPackTab = ui.shopPanel && isOn(ui.shopPanel->pack);
    // The rules are tried in the order written and the first that applies wins; when none does,
    // the page on top is credited.
    const auto firstOf = [](std::initializer_list<std::pair<bool, LogUiPos>> rules) {
        for (const auto& [applies, page] : rules) {
            if (applies) return static_cast<int>(page);
        }
        return topPage();
    };

    // Covers pay points 11 to 15. Number 13 bought on the open currency tab, with isFromShop set,
    // counts for Shop; otherwise it counts for the top page.
    if (payPoint >= smallCoinPack && payPoint <= largeDiamondPack) return firstOf({{isOnCurrencyTab, Shop}});
    switch (payPoint) {
        case vip2:
        case vip3:
            return firstOf({{ui.isFromChapterSelect, SelectCapter},
                            {ui.isFromWeaponUp, WeaponUp},
                            {ui.isFromWingSelect, WingUp},
                            {ui.isFromSelectRole, SelectRole}});
        case hero1:
        case wing4:
        case pet4: return firstOf({{isOnCurrencyTab, Shop}, {isOnPackTab, Player1Shop}});
        case hero1Bundle:
            return firstOf(
                {{ui.isFromShop, Shop}, {ui.isFromChapterSelect, SelectCapter}, {ui.isFromSelectRole, SelectRole}});
        case allPets: return firstOf({{ui.isFromWingSelect, WingUp}, {ui.isFromChapterSelect, SelectCapter}});
        default: return topPage();
    }
}

}  // namespace

ChargeLog::ChargeLog(int payPoint)
    : sdkId(payPoint),
      capterLevel(chapterNumber()),
      capterMaxLevel(highestChapterNumber()),
      uiPos(creditedPage(payPoint)) {
    const ThingItem& good = ReadData::self->row(payPoint);
    chargeCnt = good.charged();
    consumeItem = itemText(purchasedItemType, good.ItemId, good.level);
}

// No pay point is known here, so the page is simply the one on top, without the crediting rules
// that charges go through.
ConsumeLog::ConsumeLog(int consumeCardNum, int ConsumeNum, int ConsumeType, int ConsumeItemId, int ConsumeItemLevel)
    : itemID(ConsumeItemId),
      capterLevel(chapterNumber()),
      capterMaxLevel(highestChapterNumber()),
      ConsumeCardNum(consumeCardNum),
      consumeDiamond(ConsumeNum),
      consumeItem(itemText(ConsumeType, ConsumeItemId, ConsumeItemLevel)),
      uiPos(topPage()) {}

}  // namespace ember

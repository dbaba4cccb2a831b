/*
 * Decides whether a screen's request opens the double gift box. Each request makes sure the rules
 * are read, finds the one for its page, and then tests the show limit and a random draw.
 */
#include "store/gifts/DoubleGiftBoxManager.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/PerGame.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "store/gifts/DoubleGiftBoxUI.h"

namespace ember {

DoubleGiftBoxManager& DoubleGiftBoxManager::Instance() {
    return perGame<DoubleGiftBoxManager>();
}

void DoubleGiftBoxManager::TryReadServerConfig() {
    if (!configs.empty()) return;
    for (const std::string& text : split(UiMgr::self->DoubleGiftStr, ',')) {
        const Table<std::string> fields = split(text, '_');
        // An entry with fewer than four fields is skipped, and a field that is not a number counts
        // as 0. If two entries name the same page, the later one replaces the earlier.
        if (fields.count() < 4) continue;
        const auto field = [&](int i) { return parseInt(fields[i]).value_or(0); };
        const DoubleGiftBoxItem item{field(0), field(1), field(2), field(3)};
        configs[static_cast<GiftPushPageId>(item.pageId)] = item;
    }
}

void DoubleGiftBoxManager::TryShow(GiftPushPageId pageId) {
    TryReadServerConfig();
    const auto found = configs.find(pageId);
    if (Data::self->isGiftAlreadyBuy || found == configs.end()) return;

    const DoubleGiftBoxItem& item = found->second;
    // At a `showRate` of 30, a draw of 29 opens the box and a draw of 30 does not. Once the limit
    // is reached, no draw is made.
    if (alreadyShowTimes >= item.showTime || Random::range(0, 100) >= item.showRate) return;
    ++alreadyShowTimes;
    DoubleGiftBoxUI::Show({.isFree = true, .isLast = false, .isNextGift = item.giftType != item.bothPagesFree});
}

}  // namespace ember

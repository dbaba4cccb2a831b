/*
 * Runs the steps that the offer bags share: an opening first claims the back key, then lets the
 * bag fill itself in through `showGood`.
 */
#include "store/bags/BuyBag.h"

#include "engine/ui/Text.h"
#include "store/purchase/ChannelPrice.h"

namespace ember {

void BuyBag::onOpen() {
    // `close` is virtual, so the key also runs a bag's own version, such as the one in
    // `WingBuyBag`.
    holdBackKey([this] { close(); });
    showGood();
}

void DescribedBuyBag::describe(int index, int payPoint) {
    titleText->text = wingTitleStrings[index];
    priceText->text = wingPriceNums[index];
    // Comes after the table's price because both write to the same text.
    ChannelPrice{payPoint}.writeTo(priceText);
    detailText->text = detailStrings[index];
}

}  // namespace ember

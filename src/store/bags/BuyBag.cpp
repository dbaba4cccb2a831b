#include "store/bags/BuyBag.h"

#include "engine/ui/Text.h"

namespace ember {

void BuyBag::onOpen() {
    holdBackKey([this] { close(); });
    showGood();
}

void DescribedBuyBag::describe(int index) {
    titleText->text = wingTitleStrings[index];
    priceText->text = wingPriceNums[index];
    detailText->text = detailStrings[index];
}

}  // namespace ember

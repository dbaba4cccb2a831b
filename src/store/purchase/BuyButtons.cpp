/*
 * Switches the buttons of a good so that at most one is on: buy, its UUC counterpart or receive.
 */
#include "store/purchase/BuyButtons.h"

#include "core/state/Data.h"

namespace ember {

void BuyButtons::show(bool isSpecialUser) const {
    const bool isBuyStyle = Data::isStrictUI || isSpecialUser;
    // Without a UUC button the plain one serves that channel too, so the good keeps a button.
    const bool usesUUC = buyOnUUC && Data::self->channelType == ChannelType::UUC;
    buy->setActive(isBuyStyle && !usesUUC);
    if (buyOnUUC) buyOnUUC->setActive(isBuyStyle && usesUUC);
    receive->setActive(!isBuyStyle);
}

void BuyButtons::hide() const {
    buy->hide();
    if (buyOnUUC) buyOnUUC->hide();
    receive->hide();
}

void BuyButtons::showUnlessOwned(bool isOwned, const Ref<Object>& boughtMark, bool isSpecialUser) const {
    isOwned ? hide() : show(isSpecialUser);
    boughtMark->setActive(isOwned);
}

}  // namespace ember

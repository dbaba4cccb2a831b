/*
 * Lays out the buy buttons shared by the offer pop-ups and controls their pulse.
 */
#include "store/offers/OfferPanel.h"

#include "core/tweens/DoScale.h"
#include "store/purchase/BuyButtons.h"

namespace ember {

void OfferPanel::showLayout(bool isSpecialUser) const {
    BuyButtons{buyBtn, receiveBtn, buyUUCBtn}.show(isSpecialUser);
    NonStrictUI->show();

    const Ref<Object> buttons = buyBtn->parent();
    // Read after the layout above has settled which button is active.
    if (const auto pulse = buttons->get<DoScale>()) pulse->setEnabled(receiveBtn->isActive());
    // Clears whatever scale a stopped pulse left behind.
    buttons->setLocalScale(Vec3::one);
}

}  // namespace ember

#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The base of the pop-ups that sell one fixed bundle from one button.
class OfferPanel : public Panel {
public:
    Ref<Object> buyBtn, receiveBtn;
    Ref<Object> buyUUCBtn;    // only the packs have one
    Ref<Object> NonStrictUI;  // on in every layout
    SCENE_FIELDS(buyBtn, receiveBtn, buyUUCBtn, NonStrictUI)

protected:
    /// Where scene data gives the buttons' parent a `DoScale`, the receive style pulses with it.
    void showLayout(bool isSpecialUser) const;
};

}  // namespace ember

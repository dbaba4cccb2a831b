#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for the pet in `UiMgr::petSelect`.
class PetsBuyBag : public BuyBag {
public:
    Table<Ref<Object>> PetsTitle;  // by pet
    Ref<Text> priceText, skillText;
    SCENE_FIELDS(PetsTitle, priceText, skillText)

    void buyWingBag();
    SCENE_HANDLERS(buyWingBag, close)

private:
    void showGood() override;

    int petShowIndex_ = 0;
};

}  // namespace ember

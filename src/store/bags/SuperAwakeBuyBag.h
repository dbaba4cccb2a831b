#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for raising the current hero to its highest level.
class SuperAwakeBuyBag : public DescribedBuyBag {
public:
    void buyBag();
    void BtnOfFree();
    SCENE_HANDLERS(buyBag, BtnOfFree, close)

private:
    void showGood() override;
};

}  // namespace ember

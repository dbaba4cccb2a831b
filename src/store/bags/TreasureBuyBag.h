#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for a currency pack.
class TreasureBuyBag : public DescribedBuyBag {
public:
    /// `index` is the pack's entry in `CoinDiamond`.
    void showTreasureBag(int index);

    void buyWingBag();
    SCENE_HANDLERS(buyWingBag, close)

private:
    int buyCount_ = 0;
};

}  // namespace ember

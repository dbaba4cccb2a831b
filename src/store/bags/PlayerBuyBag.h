#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for hero 1 or 2.
class PlayerBuyBag : public DescribedBuyBag {
public:
    void open(int playerI, int payPoint);

    void buyWingBag();
    SCENE_HANDLERS(buyWingBag, close)

private:
    void showGood() override;

    int playerI_ = 1;
    int sdkId_ = 0;
};

}  // namespace ember

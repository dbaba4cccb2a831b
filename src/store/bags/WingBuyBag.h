#pragma once

#include "store/bags/BuyBag.h"

namespace ember {

/// The offer bag for the wing that a hero is wearing on trial.
class WingBuyBag : public DescribedBuyBag {
public:
    Table<int> OneVipId;  // the pay point of each wing
    SCENE_FIELDS_AFTER(DescribedBuyBag, OneVipId)

    void open(int playerI);

    void buyWingBag();
    /// On the wing screen's way to the chapter map, takes the wing off and goes on.
    void close() override;
    SCENE_HANDLERS(buyWingBag, close)

private:
    void showGood() override;
    void oneVipCallBack(int wingI);

    int playerI_ = 0;
    int wingI_ = 0;
};

}  // namespace ember

#pragma once

#include "menus/upgrades/Upgrades.h"
#include "menus/wings/wingSelect.h"

namespace ember {

class Button;
class Text;

/// The wing screen's button that buys the worn wing, or opens its upgrade.
class BtnAndNeed : public WingColumn {
public:
    using WingSdkId = SaleRow;
    static inline Ref<BtnAndNeed> self;

    Table<WingSdkId> wingSdk;
    Ref<Button> intensifyBtn;
    Ref<Object> FullLevelTF, UpLevelTF, UpCostTF, UnlockTF;
    /// The button's face for a wing on sale: with the price under the strict display, and otherwise without.
    Ref<Object> SrictUnlockTF, unlockStrict;
    Ref<Text> UnlockText, intensifyCost, needWingDebsTxt, priceModUp, priceModTextUp;
    SCENE_FIELDS(wingSdk, intensifyBtn, FullLevelTF, UpLevelTF, UpCostTF, UnlockTF, SrictUnlockTF, unlockStrict,
                 UnlockText, intensifyCost, needWingDebsTxt, priceModUp, priceModTextUp)

    void onCreate() override;

    void Intensify();
    SCENE_HANDLERS(Intensify)
    /// From the go button's dialog, which has already named the price.
    void buyWingNext();

private:
    void showWing(int wingI) override;
};

}  // namespace ember

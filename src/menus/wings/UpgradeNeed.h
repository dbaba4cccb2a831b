#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "menus/upgrades/Upgrades.h"

namespace ember {

class Button;
class Text;

/// The one button of the wing upgrade screen: it buys a wing that is not owned, and raises one that is.
class UpgradeNeed : public Component {
public:
    using WingSdkId = SaleRow;
    /// The kind of feather that every upgrade takes.
    static constexpr int WingStage = 0;

    Table<WingSdkId> wingSdk;
    Ref<Button> UpgradeBtn;
    Ref<Text> Unlock, Advance, FullLevel, PriceText, YuanText, FeatherNeed, CoinNeed;
    Ref<Object> NeedTF;
    SCENE_FIELDS(wingSdk, UpgradeBtn, Unlock, Advance, FullLevel, PriceText, YuanText, FeatherNeed, CoinNeed, NeedTF)

    /// After every change of a wing's level.
    Event SuccessAction;

    void onEnable() override { refresh(); }
    /// Shows the wing as it now stands, on the whole screen.
    void refresh();

    void Upgrade();
    SCENE_HANDLERS(Upgrade)

private:
    void SetBtnShow() const;
    void buyWing(int wingI);
    /// Answers as `Data::SetUseWingDeb` does.
    int ConsumeCoinCost(int wingI);
    bool ConsumeDiamondCost(int wingI);
    void upgradeByDiamond(int wingI);
    void raise(int wingI, PaidWith currency, int cost);
};

}  // namespace ember

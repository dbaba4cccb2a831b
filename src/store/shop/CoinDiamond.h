#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The store's tab of currency packs, and the price table of every top-up. Its children are the packs' buttons, named
/// by their entry.
class CoinDiamond : public Component {
public:
    enum class CoinDiamondEnum { Coin, Diamond };
    struct CoinDiamondClass {
        CoinDiamondEnum CoinDiamondType = CoinDiamondEnum::Coin;
        int PriceNum = 0, uucPriceNum = 0;
        int GainNum = 0;
        int sdkId = 0;
        SCENE_FIELDS(CoinDiamondType, PriceNum, uucPriceNum, GainNum, sdkId)
    };

    /// Two coin packs, then three diamond packs, each kind from small to large.
    Table<CoinDiamondClass> CoinDiamondItems;
    Ref<Text> coinRMBText, diamondRMBText;
    SCENE_FIELDS(CoinDiamondItems, coinRMBText, diamondRMBText)

    void onCreate() override;
    void onStart() override;

    void CoinDiamondBuy(int i);
    /// Grants the pack of that pay point, if there is one.
    void CoinDiamondBuyBack(int payPoint);
    void ProcessData(int i);

    /// The pay point of the smallest diamond pack that covers `amount`, or of the largest when none does.
    int GetPayDiamondIndex(int amount) const;
    /// 1 when the small coin pack covers `amount`, else 2.
    int GetPayCoinIndex(int amount) const;
    /// The gain and this channel's price; zeros when no pack has that pay point.
    std::array<int, 2> GetPriceOfGoods(int payPoint) const;
    /// -1 when no pack has that pay point.
    int entryOf(int payPoint) const;

private:
    int smallestCovering(int first, int last, int amount) const;
};

}  // namespace ember

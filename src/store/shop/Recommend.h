#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "store/purchase/HeroSet.h"

namespace ember {

/// The pack tab's list of hero 1's goods, sold one by one. The pet has two of the four buttons.
class Recommend : public Component {
public:
    enum Good { wing, hero, pet, bundle };
    struct ShopItemSdkId {
        int sdkId = 0;
        int costCnt = 0;
        std::string Name;
        SCENE_FIELDS(sdkId, costCnt, Name)
    };

    Table<ShopItemSdkId> RecommendPrice;  // by `Good`
    std::array<int, 3> RecommendId{};     // which wing, hero and pet
    Table<Ref<Object>> BuyBtn, ReceiveBtn, Buied;
    SCENE_FIELDS(RecommendPrice, RecommendId, BuyBtn, ReceiveBtn, Buied)

    void onEnable() override;
    void onFrame() override { ShowRecommend(); }

    void SetBuyRecommendGoodsItem(int i);
    SCENE_HANDLERS(SetBuyRecommendGoodsItem)
    void buyItem(int i);
    /// Grants the good unless it is owned.
    void payBuyRecommend(int i);
    void ShowRecommend();
    void RecommendBuy(int index, bool isOwned);

    HeroSet goods() const { return {.hero = RecommendId[hero], .wing = RecommendId[wing], .pet = RecommendId[pet]}; }
    /// In yuan, on this channel.
    int priceOf(int i) const;

private:
    static Good goodOfButton(int index) { return static_cast<Good>(std::min<int>(index, pet)); }
    void showPrice(int index);
    bool openBagFor(int i) const;
};

}  // namespace ember

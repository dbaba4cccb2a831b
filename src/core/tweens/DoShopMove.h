#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

/// Slides the shop's goods in from the left, one after the other, even while the game is paused.
class DoShopMove : public Component {
public:
    static constexpr int goodsCount = 5;

    std::array<Ref<Object>, goodsCount> GoodsItems;
    SCENE_FIELDS(GoodsItems)

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::array<Vec2, goodsCount> GoodsPosOld;
};

}  // namespace ember

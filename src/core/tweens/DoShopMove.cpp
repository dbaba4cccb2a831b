/*
 * Starts five tweens at once on enabling, each to a point 276 to the right of its item's saved
 * position, and puts the items back on disabling.
 */
#include "core/tweens/DoShopMove.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(DoShopMove)

namespace {

constexpr Vec2 slide{276, 0};
constexpr double secondsApart = 0.2;

}  // namespace

void DoShopMove::onCreate() {
    for (int i = 0; i < goodsCount; ++i) GoodsPosOld[i] = Rect::of(GoodsItems[i]).anchoredPosition().xy();
}

void DoShopMove::onEnable() {
    for (int i = 0; i < goodsCount; ++i) {
        // The stagger lies in the durations: the first item takes 0.2 s, the fifth 5 * 0.2 = 1 s.
        UiTween::anchored(GoodsItems[i], GoodsPosOld[i] + slide, (i + 1) * secondsApart).unscaled();
    }
}

void DoShopMove::onDisable() {
    for (int i = 0; i < goodsCount; ++i) {
        Tween::killAll(GoodsItems[i]);
        Rect::of(GoodsItems[i]).setAnchoredPosition(GoodsPosOld[i]);
    }
}

}  // namespace ember

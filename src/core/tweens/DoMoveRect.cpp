/*
 * Slides a rectangle to GoalV3, at once or after a delay; both components share onDisable, which
 * restores the position saved in onCreate.
 */
#include "core/tweens/DoMoveRect.h"

#include "core/tools/Tool.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(DoMoveRect)
REGISTER_COMPONENT(DoMoveRectAppear)

void DoMoveRect::onCreate() {
    InitV3 = Rect::of(object()).anchoredPosition();
}

void DoMoveRect::slide() {
    play(UiTween::anchored(object(), GoalV3, Time).ease(Ease::Linear), IsLoop, loopType, isUnscaled);
}

void DoMoveRect::onDisable() {
    // The delayed slide waits in a sequence, so killing tweens alone would not stop it.
    stopSequences();
    Tween::killAll(object());
    Rect::of(object()).setAnchoredPosition(InitV3);
}

void DoMoveRectAppear::onEnable() {
    Tool::SetCoroutine(*this, [this] { slide(); }, delay);
}

}  // namespace ember

/*
 * Slides all parts at once to their shown or hidden places; each list needs at least as many
 * places as there are parts.
 */
#include "core/tweens/PanelMove.h"

#include "engine/scene/Registry.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(PanelMove)

void PanelMove::hideThisTF() {
    // Every part takes moveSpeed seconds, so the last one's end stands for all.
    slideTo(initV3).onComplete([panel = Ref(this)] { panel->hide(); });
}

Tween PanelMove::slideTo(const Table<Vec3>& places) {
    Tween last;
    for (int i = 0; i < travelTF.count(); ++i) {
        last = UiTween::anchored(travelTF[i], places[i], moveSpeed).ease(Ease::InCubic);
    }
    return last;
}

}  // namespace ember

/*
 * Polls the current mode's wave count each frame and rewrites the label only when it differs from
 * the last count drawn. The Main mode counts down and hides the counter at zero, while the other
 * branch counts completed waves upward.
 */
#include "battle/hud/AttackModeProgress.h"

#include "core/modes/AttackEndless.h"
#include "core/modes/RunAttackModeBegin.h"
#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace ember {

REGISTER_COMPONENT(AttackModeProgress)

void AttackModeProgress::onEnable() {
    levelUpRemindObj->hide();
    // Matches the emptied label, so a count of 0 draws nothing until the first wave is done.
    curUIConvertWaveNum = 0;
    waveText->text.clear();
}

void AttackModeProgress::onFrame() {
    const Data& data = *Data::self;
    // The HUD stays up for a moment after the level, and what it counts, have gone.
    if (data.isGameOver) return;

    const bool countsDown = data.curChapterMode == ChapterMode::Main;
    const int waves =
        countsDown ? data.curRunAttackModeBegin->curConvertRemainWaveNum : data.curAttackEndless->curConvertWaveNum;
    if (countsDown && waves <= 0) return hide();
    if (waves == curUIConvertWaveNum) return;
    curUIConvertWaveNum = waves;
    waveText->text = concat(countsDown ? "剩余波数:" : "完成波数:", waves);
}

}  // namespace ember

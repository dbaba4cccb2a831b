#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Text;

/// The dialog before a boss chapter. The first win is free; after it the chapter costs coins to play again, or
/// diamonds to sweep, which grants its rewards without a run.
class BossChapter : public Panel {
public:
    Ref<Text> theChapterNum, playNeedCostCoin, playNeedPower, sweepText;
    Ref<Object> sweepBtn;
    SCENE_FIELDS(theChapterNum, playNeedCostCoin, playNeedPower, sweepText, sweepBtn)

    int selectLevel = 0;
    int playBossNeedCost = 0;   // coins
    int sweepBossNeedCost = 0;  // diamonds

    void OpenBossPanel(int Level);
    void SureCapterIn();
    void Sweep();
    void Close() { hide(); }
    SCENE_HANDLERS(OpenBossPanel, SureCapterIn, Sweep, Close)

private:
    void onOpen() override;
    /// False when the coins do not suffice.
    bool payAndEnter();
};

}  // namespace ember

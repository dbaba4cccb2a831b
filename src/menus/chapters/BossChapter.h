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
    /// What a win brings, by kind of thing: coins, diamonds, pet food, feathers. Each has a text "Label" for its
    /// amount.
    Table<Ref<Object>> avilableGet;
    SCENE_FIELDS(theChapterNum, playNeedCostCoin, playNeedPower, sweepText, sweepBtn, avilableGet)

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
    /// Shows each kind of thing that a win of the chapter brings, with its amount or range.
    void showGains(int chapterI) const;
    /// False when the coins do not suffice.
    bool payAndEnter();
};

}  // namespace ember

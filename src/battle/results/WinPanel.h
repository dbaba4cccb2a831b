#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Button;
class Image;

/// The victory screen. It rates and records the run as it opens; what follows is only the show.
class WinPanel : public Panel {
public:
    // In RewardBox.h.
    class Box;
    class DoubleGiftBox;

    Ref<Object> win;  // the result, which gives way to a boss chapter's `box`
    Ref<Object> leftWing, rightWing, successEffect, BG, FontRTF;
    Table<Ref<Object>> lightSatrs;
    Table<Ref<Image>> Combo, lastHp;
    Ref<Button> goNextBtn, beStrongBrn;
    Ref<Object> box;
    float intervalTime = 0.1F;                      // between two stars
    int firstAwardCoin = 0, firstAwardDiamond = 0;  // for the first clear of the first chapter
    AudioClip starBomb;
    SCENE_FIELDS(win, leftWing, rightWing, successEffect, BG, FontRTF, lightSatrs, Combo, lastHp, goNextBtn,
                 beStrongBrn, box, intervalTime, firstAwardCoin, firstAwardDiamond, starBomb)

    int starsNum = 0;

    void goBackCapter();
    void beStrong();
    void BtnOfFree();
    SCENE_HANDLERS(goBackCapter, beStrong, BtnOfFree)

    /// Leaves the run without opening a menu: the caller does, once the handle is done.
    Running GoBossCapter();
    /// Ends the show with a pack offer and the buttons.
    void SetShowPackPenel();

private:
    void onOpen() override;
    void onClose() override;
    void record() const;
    void recordFirstClear() const;
    Sequence showResult();
    Sequence showStars();
    Sequence followUp();
    void showFirstAward() const;
};

}  // namespace ember

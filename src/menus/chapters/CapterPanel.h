#pragma once

#include "menus/chapters/MapScreen.h"

namespace ember {

class BossChapter;
class Capter;
class ShowProgress;

/// The screen around the map of the main chapters: its page, its offers and its side buttons.
class CapterPanel : public MapScreen {
public:
    Ref<Capter> capter;
    Ref<BossChapter> bossChapter;
    Ref<ShowProgress> showProgress;
    Ref<Object> FlameBagBtn, modeSelectBtn, BeStrong;
    SCENE_FIELDS(capter, bossChapter, showProgress, FlameBagBtn, modeSelectBtn, BeStrong)

    /// The download's view is in use, and comes back with the map.
    bool isProgressShow = false;

    void Back();
    void beStrong();
    void goGift();
    void OpenFlameBag();
    void BtnOfFree();
    SCENE_HANDLERS(Back, beStrong, goGift, OpenFlameBag, BtnOfFree)

    void onCreate() override;
    void onFrame() override;

private:
    void onOpen() override;
    void onClose() override;
    /// A lesson that points into the list holds it still, with what it points at in view.
    void keepLessonInReach() const;

    bool isFirstLesson_ = false;  // the list stays still while it is open
};

}  // namespace ember

#pragma once

#include "menus/chapters/ChapterList.h"
#include "menus/chapters/MapScreen.h"

namespace ember {

/// The list of the coin chapters. All are open, and a tap starts the run.
class VipCoinChapter : public ChapterList {
public:
    /// `level` is the chapter's place in the chapter table, after the main chapters.
    void SelectChapter(int level) override;
    void goIntoLevel();
    static void StartSelectChapter(int level);
    SCENE_HANDLERS(SelectChapter, goIntoLevel)

    void onCreate() override;
    void onEnable() override;
};

/// The screen of the coin chapters, for players with a VIP privilege.
class VipCoinChapterPanel : public MapScreen {
public:
    Ref<VipCoinChapter> capter;
    SCENE_FIELDS(capter)

    void Back() { returnToHeroSelection(); }
    SCENE_HANDLERS(Back)

private:
    void onOpen() override;
};

}  // namespace ember

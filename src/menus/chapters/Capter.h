#pragma once

#include <optional>

#include "menus/chapters/ChapterList.h"

namespace ember {

/// The list of the main chapters: which are open, the opening of the next, and the way from a tap into the run.
class Capter : public ChapterList {
public:
    Ref<Object> capterBtnLight;      // the glow behind the next chapter
    Template bossCapterBtn;          // replaces the button of each boss chapter
    double showIntervalTime = 0.3;   // between two steps of the reveal
    double lightIntervalTime = 0.1;  // half a pulse
    SCENE_FIELDS_AFTER(ChapterList, capterBtnLight, bossCapterBtn, showIntervalTime, lightIntervalTime)

    Ref<Object> ShowChapterBtnTF;  // the next chapter's button
    bool showProgress = false;     // the dots on the way to it are lighting up
    int showProgressNum = 0;

    /// Builds the buttons, once.
    void Init();
    static bool isOpen(int chapterI);

    void SelectChapter(int level) override;
    /// The same road from the pet choice: whatever the chapter asks first, the pet joins the run that follows.
    void SelectChapterWithPet(int level, int petI);
    /// Leaves the map for the run of `selectLevel`.
    void goIntoLevel();
    static void StartSelectChapter(int level);
    /// Shows the map at the next chapter.
    void goSelectChapter();
    /// Shows the map, and selects the highest boss chapter that is open; with none open yet, shows the first.
    void goBossChapter();
    /// Moves the list, as far as its end allows, so that the chapter that the map was shown at, if it is in view,
    /// stands left of `coveredFromX`, the canvas x from which something now covers the list.
    void keepClearOf(double coveredFromX);
    SCENE_HANDLERS(SelectChapter, goIntoLevel, goSelectChapter, goBossChapter)

    void onEnable() override;
    void onDisable() override;

private:
    /// What the chapter asks before its run: the download, the boss dialog or the wing offer, else nothing.
    void askBeforeRun(int level);
    void replaceWithBossButton(int chapterI) const;
    Sequence reveal(int chapterI);
    void pulse(Ref<Object> target) const;
    void highlight(int chapterI) const;
    void showMapAt(int chapterI);

    int shownAtI_ = -1;
    std::optional<int> petForRun_;  // chosen for the chapter selected last, and not yet fighting
};

}  // namespace ember

/*
 * Gives menu tests their ways into the game and a few waits and lookups. The start helpers build
 * on each other: they write the saved preferences, start the game, and then go on to hero
 * selection by its button or to the map by direct calls. The chapter passed in is an index, so 0
 * means that the first one is done and -1 that none is.
 */
#pragma once

#include "GameTest.h"
#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/title/StartPanel.h"

namespace ember {

/// A player who has accepted the agreement.
class MenuTest : public GameTest {
protected:
    static constexpr const char* title = "Start.StartPanel";
    static constexpr const char* heroSelection = "SelectRolePanel.SelectRolePanel";
    static constexpr const char* chapterMap = "CapterPanel.CapterPanel";

    // Follows the global pointer on every call, so it needs a started game and finds the current
    // instance after a restart.
    static Data& data() { return *Data::self; }
    static UiMgr& ui() { return *UiMgr::self; }
    static Capter& chapters() { return *ui().capterPanel->capter; }

    void startAtTitle(int passedChapterI) {
        // Preferences must be in place before the start, which is when the game loads them.
        game.options.prefs.set("IsSelectToggle", 1);
        game.options.prefs.set("PassChapterI", passedChapterI);
        game.start();
    }

    void startAtHeroSelection(int passedChapterI) {
        startAtTitle(passedChapterI);
        tapSoon("Title/Front/Start");
    }

    /// At the next chapter, with the modes unfolded if there are any.
    void startAtMap(int passedChapterI) {
        startAtTitle(passedChapterI);
        ui().startPanel->hide();
        chapters().goSelectChapter();
        game.seconds(0.3);
    }

    /// The smallest box around every shown image of the object and below it.
    static Box imagesOf(const Ref<Object>& object) {
        // Starts inside out so that the first image sets all four edges. With no image at all the
        // box stays inverted.
        Box box{{1e9, 1e9}, {-1e9, -1e9}};
        for (const auto& image : object->getAllInChildren<Image>()) {
            const Box more = image->rect().worldBox();
            box = {{std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y)},
                   {std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y)}};
        }
        return box;
    }

    /// As soon as a finger would reach it.
    void tapSoon(std::string_view control) {
        EXPECT_TRUE(game.waitForControl(control)) << control;
        game.tap(control);
    }

    [[nodiscard]] bool waitForHud() {
        return game.waitFor([this] { return game.isShown("GamePanel"); });
    }

    void waitOutRewards() {
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(game.waitFor([] { return !ui().achievePanel->isShown(); }));
    }

    int stored(std::string_view key) const { return game.prefs()[key].asInt(); }
};

}  // namespace ember

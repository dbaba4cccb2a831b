// Ways in which a careless player once got stuck, as the monkey found them.

#include "menus/MenuTest.h"

namespace ember {
namespace {

using Stranded = MenuTest;

TEST_F(Stranded, TurningTheHeroesAroundTheFirstLessonLeavesItToBeFollowed) {
    // Both moments are tried: a turn before the lesson has appeared and one while it is already
    // pointing at a hero.
    for (const bool isDuringTheLesson : {false, true}) {
        SCOPED_TRACE(isDuringTheLesson ? "during the lesson" : "as it begins");
        game.options.prefs.set("IsSelectToggle", 1);
        game.start();
        tapSoon("Title/Front/Start");
        if (!isDuringTheLesson) game.invoke("SelectRolePanel.LRBtn", "LBtn");
        ASSERT_TRUE(game.waitFor([this] { return game.state().teaching; }));
        if (isDuringTheLesson) game.invoke("SelectRolePanel.LRBtn", "LBtn");
        game.seconds(0.5);

        for (const char* lesson : {"Tutorial/Hero0", "Tutorial/Next", "Tutorial/capBtn"}) {
            tapSoon(lesson);
            game.seconds(0.5);
        }
        // The heroes were turned away from the first one, yet following the lesson must end with
        // him chosen.
        EXPECT_EQ(data().curPlayerI, 0);
        EXPECT_TRUE(waitForHud());
        game.quit();
        // Without this the second pass would load the progress of the first and get no first
        // lesson.
        game.options.saveFolder.clear();
    }
}

TEST_F(Stranded, TheMapKeepsTheChapterThatALessonPointsAtInReach) {
    const auto scrollAway = [this] {
        // Three drags of 600 to the left, far enough to take the first chapters out of reach on a
        // free map.
        for (int i = 0; i < 3; ++i) game.drag({700, 262}, {100, 262});
        game.seconds(1);
    };
    const auto reachTheMapLesson = [this] {
        for (const char* lesson : {"Tutorial/Next", "Tutorial/Go"}) tapSoon(lesson);
        EXPECT_TRUE(game.waitForControl("Tutorial/capBtn"));
    };
    startAtHeroSelection(0);
    reachTheMapLesson();
    scrollAway();
    EXPECT_TRUE(game.findControl("Tutorial/capBtn")) << "dragged during the lesson";

    // Choosing a pet ends the lesson, and leaves the map free to be scrolled.
    game.tap("ChoosePet");
    game.key("Escape");
    EXPECT_FALSE(game.state().teaching);
    scrollAway();
    // Shows that the same drags do move the map once no lesson holds it, so the check during the
    // lesson was not passed by a map that never scrolls.
    EXPECT_FALSE(game.findControl("Chapter1/capBtn"));
    game.key("Escape");
    reachTheMapLesson();
    game.tap("Tutorial/capBtn");
    EXPECT_TRUE(waitForHud());
    EXPECT_EQ(data().curChapterI, 1);
}

}  // namespace
}  // namespace ember

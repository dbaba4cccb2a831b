// Ways in which a careless player once got stuck, as the monkey found them.

#include "menus/MenuTest.h"

namespace ember {
namespace {

using Stranded = MenuTest;

TEST_F(Stranded, TurningTheHeroesAroundTheFirstLessonLeavesItToBeFollowed) {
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
        EXPECT_EQ(data().curPlayerI, 0);
        EXPECT_TRUE(waitForHud());
        game.quit();
        game.options.saveFolder.clear();
    }
}

}  // namespace
}  // namespace ember

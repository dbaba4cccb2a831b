/*
 * Asks for the win during a skill and over and over while the game is paused, and checks that it
 * still runs once: one dialogue, then the win state and its panel.
 */
#include "core/RunTest.h"
#include "core/ui/UiMgr.h"

namespace ember {
namespace {

using HeroWin = RunTest;

TEST_F(HeroWin, WaitsForASkillAndStartsOnceHoweverOftenItIsAskedFor) {
    game.start();
    game.chapter(1);
    awaitControl();
    Data::self->savePassChapterI = 0;  // so that the closing dialogue is due
    Data::self->isGameWin = true;
    Player::self->SetControlSkill(0);
    Player::self->SetWinState();
    game.frames(20);
    Player::self->SetWinState();
    EXPECT_EQ(game.state().pauses, 0);

    int mostPauses = 0, dialogues = 0;
    // Runs until the win state. A dialogue is counted when a pause begins, not for each frame it
    // lasts.
    ASSERT_TRUE(game.waitFor([&, wasPaused = false]() mutable {
        const int pauses = game.state().pauses;
        mostPauses = std::max(mostPauses, pauses);
        dialogues += pauses > 0 && !wasPaused;
        wasPaused = pauses > 0;
        if (wasPaused) Player::self->SetWinState();
        return Player::self->curStateType == Player::StateType::Win;
    }));
    EXPECT_EQ(mostPauses, 1);
    EXPECT_EQ(dialogues, 1);
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->GameWinPanelTF->isShown(); }, 2.1));
}

}  // namespace
}  // namespace ember

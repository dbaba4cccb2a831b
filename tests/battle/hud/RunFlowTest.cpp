/*
 * Plays runs through the HUD and checks what each event leaves behind: dialogues, awards, the
 * pause button, the wave counter, bought shields, and leaving by Restart or Quit at awkward
 * moments. The purchase tests mostly set the store to "never" and send its result by hand through
 * answer(), so the test decides whether it comes before the HUD gives up, after it, or in another
 * run. The pause count is the common measure, since a pause too many freezes the battle and one
 * too few lets it run on.
 */
#include "battle/hero/Pet.h"
#include "battle/hud/AttackModeProgress.h"
#include "battle/hud/HudTest.h"
#include "battle/hud/RoleAppearPanel.h"
#include "core/modes/AttackEndless.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/payment/PaymentWait.h"

namespace ember {
namespace {

class HudFlow : public HudTest {};

TEST_F(HudFlow, ADialogueIsTypedInAPauseAndOnlyInAChapterNotYetPassed) {
    // With chapter 1 as the last one passed, chapter 2 still has its dialogue to play, while
    // chapter 1, entered at the end, has none.
    startGame(1);
    game.chapter(2);
    const Table<std::string>& lines = UiMgr::self->PlayerDialogues[2].start;
    EXPECT_EQ(game.state().pauses, 1);
    for (int i = 0; i < lines.count(); ++i) {
        ASSERT_TRUE(game.waitFor([&] {
            // Checked at every poll while the text grows: what is shown must be the beginning of
            // one of the lines. The wait ends once line i is complete.
            EXPECT_THAT(lines, testing::Contains(testing::StartsWith(hud().dialogueText->text)));
            return hud().dialogueText->text == lines[i];
        }));
        EXPECT_TRUE(hud().dialogheHeadIma[i % 2]->isShown());
        EXPECT_FALSE(hud().dialogheHeadIma[(i + 1) % 2]->isShown());
    }
    game.seconds(1.2);
    EXPECT_FALSE(hud().DialogueTF->isShown());
    EXPECT_EQ(game.state().pauses, 0);

    game.chapter(1);
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(HudFlow, TheAwardPaysAndHoldsTheHeroAndThePauseButtonUntilItIsOver) {
    startInFight();
    const int coins = data().saveCoin;
    hud().showGoNext();
    // The award is still up at 5.3 seconds and over at 5.7, so a change to its timing has to keep
    // its end between the two.
    game.seconds(5.3);
    // Read from the saved preferences, so the coins must already be stored while the award is
    // still on show.
    const int award = saved("Coin") - coins;
    EXPECT_THAT(award, testing::AllOf(testing::Ge(50), testing::Lt(150)));
    EXPECT_EQ(hud().BoxAwardText->text, std::to_string(award));
    EXPECT_TRUE(hero().curIsDisControl);
    EXPECT_FALSE(game.findControl("Pause"));

    game.seconds(0.4);
    EXPECT_FALSE(hero().curIsDisControl);
    EXPECT_TRUE(game.findControl("Pause"));
    EXPECT_FALSE(game.sees("继续前进"));
}

TEST_F(HudFlow, ThePauseButtonIsIgnoredBeforeTheFirstSkillAndOnceTheRunIsDecided) {
    startInFight();
    const auto pauses = [this] {
        game.tap("Pause");
        return game.state().pauses;
    };
    data().saveIsSkills[0] = false;
    EXPECT_EQ(pauses(), 0);
    // The skill is given back in the same line, so that the win is the only reason left for
    // ignoring the button. Below, the win is taken back before the hero falls, for the same
    // reason.
    data().saveIsSkills[0] = data().isGameWin = true;
    EXPECT_EQ(pauses(), 0);
    data().isGameWin = false;
    hero().SetReceiveAttack(1'000'000, Vec3::zero);
    EXPECT_EQ(pauses(), 0);
}

TEST_F(HudFlow, TheWaveCounterCountsUpInTheEndlessModeAndStartsAfreshWithEachRun) {
    startGame();
    game.endless();
    ASSERT_TRUE(game.waitFor([] { return hud().attackModeProgress->isShown(); }));
    data().curAttackEndless->curConvertWaveNum = 7;
    game.frames();
    EXPECT_TRUE(game.sees("完成波数:7"));

    // The second run begins in the same session, where the 7 set above would still show if the
    // counter were not reset.
    game.endless();
    ASSERT_TRUE(game.waitFor([] { return hud().attackModeProgress->isShown(); }));
    EXPECT_FALSE(game.sees("完成波数"));
}

class HudShield : public HudTest {
protected:
    // Plays the store's part: "1" means paid and "0" means not paid. The frames after it let the
    // result reach the hero and the HUD before anything is checked.
    void answer(const std::string& result) {
        game.send("Payment", "handleResult", result);
        game.frames(2);
    }
    // Expects no pause either, so it does not suit a moment at which the player has paused the
    // run.
    void expectShields(int stored, bool isRunning) {
        EXPECT_EQ(data().saveShieldNum, stored);
        EXPECT_EQ(hero().curShieldBuffTime > 0, isRunning);
        EXPECT_EQ(game.state().pauses, 0);
    }
};

TEST_F(HudShield, IsBoughtWhenNoneIsStoredAndUsedWithoutAPauseAfterwards) {
    game.options.android.set("payment", "never");
    startInFight();
    game.key("L");
    EXPECT_EQ(game.state().pauses, 1);
    answer("0");
    expectShields(0, false);

    // On mobile, a question comes before the purchase. Escape turns it down with nothing bought
    // and no pause left.
    UiMgr::self->isMobile = true;
    game.key("L");
    EXPECT_TRUE(game.sees("购买 10个护盾？"));
    game.key("Escape");
    expectShields(0, false);

    game.key("L");
    game.tap("SecondSure::OnSure");
    answer("1");
    // Ten are bought and one is used at once, which leaves 9.
    expectShields(9, true);
    EXPECT_EQ(saved("ShieldNum"), 9);

    game.key("L");
    // A press while the shield still runs spends nothing. Once it has run out, the next press
    // takes one from the store of 9 and leaves 8.
    expectShields(9, true);
    ASSERT_TRUE(game.waitFor([] { return hero().curShieldBuffTime <= 0; }));
    game.key("L");
    expectShields(8, true);
}

TEST_F(HudShield, AnUnansweredPurchaseSaysWhatItWaitsForAndGivesTheRunBackInTime) {
    game.options.android.set("payment", "never");
    startInFight();
    game.key("L");
    EXPECT_TRUE(game.sees("等待支付结果"));
    EXPECT_TRUE(game.sees("正在购买：10个护盾"));
    // Stops a second short of the limit, where the run must still be held. The further second
    // below must release it, which pins the wait to patienceSeconds from both sides.
    game.seconds(PaymentWait::patienceSeconds - 1);
    EXPECT_EQ(game.state().pauses, 1);
    EXPECT_TRUE(game.findControl("Pause")) << "the way out stays in reach";

    game.seconds(1);
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_FALSE(game.sees("正在购买"));
    EXPECT_TRUE(game.sees("支付成功后，“10个护盾”会自动到账"));
    EXPECT_FALSE(game.sees(PaymentWait::heading)) << "the heading says what is so now, as the line does";
    EXPECT_FALSE(game.isShown("TipPanel")) << "nothing stands over the battle";
    game.seconds(3);
    EXPECT_FALSE(game.sees("等待支付结果"));

    // The first request is still open, so this press only says so. It neither pauses the run nor
    // loses the purchase, which the late answer delivers: ten, less the one used.
    game.key("L");
    EXPECT_TRUE(game.sees("“10个护盾”的支付还在等待结果"));
    EXPECT_EQ(game.state().pauses, 0);
    answer("1");
    expectShields(9, true);
}

TEST_F(HudShield, WhileTheStoresSheetAsksTheRunWaitsForThePlayersAnswer) {
    game.options.android.set("payment", "ask");
    startInFight();
    game.key("L");
    // Far beyond the point at which an unanswered purchase gives the run back. An open sheet must
    // not use up that patience.
    game.seconds(PaymentWait::patienceSeconds + 30);
    // The HUD's own, for the time on the store's own screen is the player's, and the battle's under the sheet.
    EXPECT_EQ(game.state().pauses, 2);
    EXPECT_TRUE(game.sees("正在购买：10个护盾"));
    EXPECT_FALSE(game.sees(PaymentWait::gaveUpHeading));

    game.tap("确认支付");
    game.frames(2);
    expectShields(9, true);
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_FALSE(game.sees("正在购买"));
}

TEST_F(HudShield, AStoreThatCannotBeReachedIsSaidAtOnceAndTheNextTapWaitsAnew) {
    game.options.android.set("payment", "never");
    startInFight();
    // Makes the request itself fail, unlike "never", where it goes out and no answer comes. No
    // answer can follow here, so neither a pause nor an open payment may remain.
    game.android().settings.failingCalls = {"doCharge"};
    game.key("L");
    EXPECT_TRUE(game.sees(PaymentWait::unavailable));
    EXPECT_EQ(game.state().pauses, 0) << "nothing waits";
    EXPECT_FALSE(game.state().paying);

    game.android().settings.failingCalls = {};
    game.key("L");
    EXPECT_TRUE(game.sees("正在购买：10个护盾")) << "in place of the notice";
    EXPECT_FALSE(game.sees(PaymentWait::unavailable));
    EXPECT_EQ(game.state().pauses, 1);
}

TEST_F(HudShield, AnAnswerThatOutlastsItsRunStillDeliversAndEndsNoOtherPause) {
    game.options.android.set("payment", "never");
    startInFight();
    game.key("L");
    game.tap("Pause");
    game.tap("Restart");
    ASSERT_TRUE(game.waitForControl("Shield"));
    // The request from the run before the restart is still open, so this press must not pause the
    // new run.
    game.key("L");
    EXPECT_EQ(game.state().pauses, 0) << "the bridge drops a second request";

    game.tap("Pause");
    answer("1");
    // The one pause is the player's own. The late answer delivers the shields but must not end it.
    EXPECT_EQ(game.state().pauses, 1);
    EXPECT_EQ(saved("ShieldNum"), 9);

    game.tap("Continue");
    // With nothing stored and no shield running, the next press has to ask the store again.
    data().saveShieldNum = 0;
    hero().curShieldBuffTime = 0;
    game.key("L");
    game.tap("Pause");
    game.tap("Quit");
    ASSERT_TRUE(game.waitFor([] { return !RunExit::isLeaving(); }));
    answer("1");
    // This answer comes after the run has been left, so no hero uses a shield and all ten are
    // kept, against 9 when one is used in a run.
    EXPECT_EQ(saved("ShieldNum"), 10);
}

TEST_F(HudShield, IsNeitherSoldNorSpentOnAWinningOrFallenHero) {
    game.options.android.set("payment", "never");
    startInFight();
    const auto expectNoneSoldOrSpent = [this] {
        // With 10 stored a press could spend one, and with 0 it could start a purchase, so both
        // are tried. Ending on 0 matters to the caller, whose next press is meant to buy.
        for (const int stored : {10, 0}) {
            data().saveShieldNum = stored;
            game.key("L");
            EXPECT_EQ(data().saveShieldNum, stored);
            EXPECT_EQ(hero().curShieldBuffTime, 0);
            EXPECT_FALSE(game.state().paying);
        }
    };
    data().isGameWin = true;
    expectNoneSoldOrSpent();

    data().isGameWin = false;
    // Nothing is stored after the check above, so this starts a purchase. It is still open when
    // the hero falls, and its ten arrive whole because a fallen hero uses none.
    game.key("L");
    hero().SetReceiveAttack(1'000'000, Vec3::zero);
    answer("1");
    EXPECT_EQ(data().saveShieldNum, 10) << "what was bought before the fall is kept";
    EXPECT_EQ(hero().curShieldBuffTime, 0);
    expectNoneSoldOrSpent();
}

/// Restarts and quits in the middle of everything during which the pause button works.
class LongHudLeaving : public HudTest, public testing::WithParamInterface<const char*> {
protected:
    static bool isRestart() { return std::string_view(GetParam()) == "Restart"; }

    void leaveAndExpectCleanGame() {
        game.tap("Pause");
        game.tap(GetParam());
        // The two ways out end differently: a restart is done when the new run is ready, a quit
        // when RunExit is no longer leaving. Checking sooner would catch the game halfway.
        ASSERT_TRUE(game.waitFor([] { return isRestart() ? ChapterMgr::self->isRunReady() : !RunExit::isLeaving(); }));
        game.frames(2);

        const GameState state = game.state();
        EXPECT_EQ(state.pauses, 0);
        EXPECT_EQ(state.timeScale, 1);
        EXPECT_EQ(state.musicVolume, 1);
        EXPECT_EQ(state.enemies, 0);
        EXPECT_TRUE(data().bgAS->isPlaying());
        EXPECT_EQ(state.page, static_cast<int>(isRestart() ? LogUiPos::GamePanel : LogUiPos::SelectRole));
        // After a quit the game is at hero selection, so a new chapter is entered first. Either
        // way the HUD is judged in the run that follows the one left.
        if (!isRestart()) game.chapter(allLessonsPassed);
        expectFreshHud();
    }
    static void expectFreshHud() {
        const GamePanel& panel = hud();
        for (const Ref<Object>& overlay : {panel.stopPanel, panel.DialogueTF, panel.BossComeTF, panel.BossHP,
                                           panel.vipReliveIma, panel.SkillUnLockTF, panel.BoxAward}) {
            EXPECT_FALSE(overlay->isShown()) << overlay->name;
        }
        EXPECT_FALSE(panel.roleAppearPanel->isShown());
        EXPECT_EQ(panel.beAttack->color.a, 0);
        EXPECT_FALSE(panel.isDown);
        EXPECT_THAT(panel.skillIsInCD, testing::Each(0));
    }
};

TEST_P(LongHudLeaving, AChapterLeavesNothingBehind) {
    // Each action begins its moment straight after beginFight(), and the run is left two frames
    // later. All moments share one session, so a leftover from one can also show up in a later
    // one.
    const std::pair<const char*, Action> moments[] = {
        {"the fight's banner", [] {}},
        {"the cut-in's silence", [this] { game.seconds(1); }},
        {"a skill", [this] { game.key("1"); }},
        {"a held move button", [this] { game.fingerDown(game.findControl("left")->point, 1); }},
        {"a hit", [] { hero().SetReceiveAttack(1, Vec3::zero); }},
        {"the pet's close-up", [] { Pet::self->SetSkill(); }},
        {"slow motion", [] { hud().SetShowKillBoss(); }},
        {"a free revive", [] { hud().SetVipRelive(); }},
        {"a boss's entry",
         [] {
             hud().SetShowBossCome();
             hud().setShowBossHp(1);
         }},
        {"a dialogue",
         [] {
             data().curChapterI = 0;
             // Chapter 0 must count as not yet passed for its closing dialogue to play. The
             // lowered value lasts only for this call and is put back, so that the next
             // enterChapter() meets the usual progress.
             const int passed = std::exchange(data().savePassChapterI, -1);
             hud().setPlayerDialogue(UiMgr::DialogueEnum::EndDia);
             data().savePassChapterI = passed;
         }},
    };
    // Replaces all the preferences, so it has to come before startGame(), which adds PassChapterI
    // to them. The pet's moment needs the pet that is chosen here.
    game.options.prefs = Json::object({{"PetI", 0}, {"PetLevels0", 1}});
    startGame();
    for (const auto& [name, begin] : moments) {
        SCOPED_TRACE(name);
        enterChapter();
        beginFight();
        begin();
        game.frames(2);
        leaveAndExpectCleanGame();
        // Lifts the finger of the held move button only after the run has been left, so that
        // leaving is tried with the button down. For the other moments no finger is down.
        game.fingerUp({}, 1);
    }
}

TEST_P(LongHudLeaving, TheOtherModesLeaveNothingBehind) {
    startGame();
    // Leaves at once, after 1.5 seconds and after 8, in both modes, which makes six departures in
    // one session for each way out.
    for (const double wait : {0.0, 1.5, 8.0}) {
        SCOPED_TRACE(wait);
        for (const auto enter : {&Session::endless, &Session::stages}) {
            (game.*enter)();
            game.seconds(wait);
            leaveAndExpectCleanGame();
        }
    }
}

// The values are also the names of the controls tapped in the pause panel, so they must match
// those.
INSTANTIATE_TEST_SUITE_P(Long, LongHudLeaving, testing::Values("Restart", "Quit"));

}  // namespace
}  // namespace ember

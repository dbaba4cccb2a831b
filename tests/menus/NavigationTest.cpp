/*
 * Checks that a player can find the way back from wherever the menus lead, and that tutorials
 * survive detours. Most tests enter a screen by taps and then press the back key, comparing the
 * screen reached after each press with a list. The walk back has to end at the title with nothing
 * left open or paused, which is also what lets the next round of a loop start from there. The last
 * test plays a new player's first two chapters and reads the result after a restart.
 */
#include "battle/hero/Player.h"
#include "battle/tutorial/TeachPanel.h"
#include "engine/ui/Image.h"
#include "menus/MenuTest.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Navigation : public MenuTest {
protected:
    /// Puts the wing screen's choice aside, which is often one that is for sale.
    void goOnToTheMap() {
        game.tap("Next");
        data().curSavePlayer().normalWingI = -1;
        game.tap("Go");
        game.tap("Unfold");
        game.seconds(0.3);
    }

    // Presses the back key once for each name and expects that screen to show after it. The list
    // therefore holds the screens on the way back, nearest first, and has to end with the title,
    // because the checks after the loop expect to be there.
    void expectBackKeyLeadsThrough(const std::vector<std::string>& screens) {
        for (const std::string& screen : screens) {
            const int openBefore = ui().PanelAction.count();
            game.key("Escape");
            EXPECT_TRUE(game.isShown(screen)) << screen;
            // One press may close at most one entry. A drop of two would mean that a single key
            // press had gone through two panels at once.
            EXPECT_GE(ui().PanelAction.count(), openBefore - 1) << screen;
        }
        EXPECT_THAT(game.state().screens, ElementsAre(title));
        EXPECT_EQ(game.state().pauses, 0);
        // One entry on each of the two stacks belongs to the title itself. More would be a
        // leftover from a screen that was closed without taking its entry away.
        EXPECT_EQ(ui().PanelAction.count(), 1);
        EXPECT_EQ(ui().UiPos.count(), 1);
    }

    void startAgainWithFirstHero() {
        game.invoke(title, "StartGame");
        // Earlier rounds may have left another hero in the middle, so the first one is brought
        // back before the entries are tapped.
        ui().selectRolePanel->roles->ShowRole(0);
        game.frames(2);
    }
};

TEST_F(Navigation, TheBackKeyLeadsFromEveryScreenToTheTitleOneAtATime) {
    game.options.prefs.set("IsVip2", 1);
    startAtMap(5);  // where the modes unfold by themselves, this once
    expectBackKeyLeadsThrough({heroSelection, title});

    for (const char* entry :
         {"HeroUpgradeEntry", "WeaponEntry", "SkillEntry", "HeroSelect/Pet", "Vip", "OneYuanWing", "Coins", "Next"}) {
        SCOPED_TRACE(entry);
        startAgainWithFirstHero();
        game.tap(entry);
        expectBackKeyLeadsThrough({heroSelection, title});
    }

    // The taps start from the map; the second list is what the back key must then show, press by
    // press.
    struct Trip {
        std::vector<std::string> taps, back;
    };
    const std::vector<std::string> fromOverTheMap{chapterMap, heroSelection, title};
    // Screens opened from this panel return to it first, so the walk back is one press longer than
    // from the map.
    const std::vector<std::string> fromOverStronger{"BeStrong", chapterMap, heroSelection, title};
    for (const Trip& trip :
         {Trip{{"Chapter4/capBtn"}, fromOverTheMap}, Trip{{"ChoosePet"}, fromOverTheMap},
          Trip{{"EndlessMode"}, fromOverTheMap}, Trip{{"HeroPack"}, fromOverTheMap}, Trip{{"Vip"}, fromOverTheMap},
          Trip{{"CoinMode"}, {heroSelection, title}}, Trip{{"Stronger", "BeStrong::goRoleUp"}, fromOverStronger},
          Trip{{"Stronger", "BeStrong::goWingUp"}, fromOverStronger},
          Trip{{"Stronger", "BeStrong::goWeaponUp"}, fromOverTheMap},
          Trip{{"Stronger", "BeStrong::goPetUp"}, fromOverTheMap}}) {
        // The last tap names the screen under test, which tells the failing trip apart from the
        // others.
        SCOPED_TRACE(trip.taps.back());
        startAgainWithFirstHero();
        goOnToTheMap();
        for (const std::string& control : trip.taps) game.tap(control);
        expectBackKeyLeadsThrough(trip.back);
    }
}

TEST_F(Navigation, FromAVictoryTheHeroIsRaisedOnTheSpotAndThePetBackInTheMenus) {
    // Without a saved level hero 2 would not be owned. He is chosen before the chapter begins, so
    // that the later check can tell whether hero selection remembers him.
    game.options.prefs.set("Player2Level", 1);
    startAtTitle(5);
    data().curPlayerI = 2;
    game.chapter(0);
    // Shown directly instead of winning a battle, as only the ways out of this panel matter here.
    ui().GameWinPanelTF->show();
    tapSoon("WinPanel.WinPanel::beStrong");
    game.tap("BeStrong::goRoleUp");
    EXPECT_THAT(game.state().screens, Contains("RoleUpgrade.RoleUpgrade"));
    // A living hero proves that the battle was not left for the upgrade screen. The pet screen
    // below does leave it, and the level becomes "Clear".
    EXPECT_TRUE(Player::self);
    game.key("Escape");

    game.tap("BeStrong::goPetUp");
    game.key("Escape");  // which does nothing on the way
    ASSERT_TRUE(game.waitFor([this] { return game.isShown(heroSelection); }));
    EXPECT_EQ(game.state().level, "Clear");
    EXPECT_EQ(ui().selectRolePanel->roles->MidNum, 2);
    EXPECT_EQ(game.state().page, static_cast<int>(LogUiPos::Pet));
    expectBackKeyLeadsThrough({heroSelection, title});
}

TEST_F(Navigation, NoDetourStrandsThePlayerInATutorial) {
    // For each detour the lesson's control must vanish while the other screen covers it and be
    // back once that is closed. Only then is the lesson itself tapped, which leads on to the next
    // one. Calls must therefore follow the order of the lessons.
    const auto expectLessonSurvives = [this](const char* lesson, const std::vector<std::string>& detours) {
        for (const std::string& detour : detours) {
            tapSoon(detour);
            game.frames(2);
            EXPECT_FALSE(game.findControl(lesson)) << "over " << detour;
            // Some screens are left by one button and some by the other, so whichever is there is
            // taken.
            game.tap(game.findControl("Close") ? "Close" : "Back");
            game.frames(2);
            ASSERT_TRUE(game.findControl(lesson)) << "after " << detour;
        }
        game.tap(lesson);
    };
    startAtHeroSelection(-1);
    expectLessonSurvives("Tutorial/Hero0", {"Vip", "OneYuanWing", "Coins", "HeroSelect/Pet", "HeroUpgradeEntry"});
    expectLessonSurvives("Tutorial/Next", {"SkillEntry", "HeroUpgradeEntry"});
    expectLessonSurvives("Tutorial/capBtn", {"Vip", "HeroPack", "Coins"});

    // The second tutorial begins once chapter 0 is passed, hence a new start with that index.
    game.quit();
    startAtHeroSelection(0);
    game.frames(2);
    expectLessonSurvives("Tutorial/Next", {"WeaponEntry"});
    game.tap("Tutorial/Go");
    for (const char* control : {"Stronger", "BeStrong::goRoleUp", "Back"}) game.tap(control);
    // Going back from the upgrade screen ends on the panel it was opened from, which still covers
    // the map, so the lesson may only return after the next tap.
    EXPECT_FALSE(game.findControl("Tutorial/capBtn"));
    game.tap("Close");
    expectLessonSurvives("Tutorial/capBtn", {"Stronger"});
    EXPECT_TRUE(waitForHud());

    // A pet's lack of food before any boss chapter is open leads to the map, free of the lesson left behind.
    game.restart();
    tapSoon("Start");
    game.frames(2);
    ui().selectRolePanel->hide();
    chapters().goBossChapter();
    EXPECT_FALSE(game.state().teaching);
    // Long enough for a run that started to have its hero.
    EXPECT_FALSE(game.waitFor([] { return Player::self || !UiMgr::self->capterPanel->isShown(); }, 10));
    game.key("Escape");
    EXPECT_TRUE(game.isShown(heroSelection));
}

TEST_F(Navigation, TheWingLessonDimsWhatItHolds) {
    startAtHeroSelection(0);
    tapSoon("Tutorial/Next");
    ASSERT_TRUE(game.waitForControl("Tutorial/Go"));
    EXPECT_EQ(game.controls().size(), 1U) << "the wings wait";
    const auto shield = ui().teachPanel->object().findChild("TutorialShield");
    // Asserted first because the next line follows the pointer.
    ASSERT_TRUE(shield && shield->isShown());
    EXPECT_GE(shield->get<Image>()->color.a, 0.7F) << "and are seen to wait";
}

using LongFirstSitting = MenuTest;

TEST_F(LongFirstSitting, ANewPlayerTapsTheirWayThroughTwoChaptersAndKeepsItAll) {
    // 18000 frames, which is five minutes at 60 a second: the limit for a chapter to be won.
    constexpr int fiveMinutes = 5 * 60 * 60;
    game.start();
    game.tap("Agree");
    tapSoon("开始游戏");
    for (const char* lesson : {"Hero0", "Next", "Tutorial/capBtn"}) {
        game.seconds(0.5);
        EXPECT_TRUE(game.state().teaching) << lesson;
        game.tap(lesson);
    }
    ASSERT_TRUE(waitForHud());
    ASSERT_EQ(game.autoplay(fiveMinutes), Outcome::Won);
    tapSoon("WinPanel.WinPanel::goBackCapter");

    tapSoon("HeroUpgradeEntry");
    game.tap("RoleUpgrade.BtnCtl::Upgrade");
    tapSoon("HeroUpgrade/Header/Back");
    game.tap("WeaponEntry");
    game.tap("Intensify");
    tapSoon("WeaponUpgrade/Header/Back");

    for (const char* lesson : {"Next", "Go", "Tutorial/capBtn"}) {
        game.seconds(0.5);
        EXPECT_TRUE(game.state().teaching) << lesson;
        game.tap(lesson);
    }
    ASSERT_TRUE(waitForHud());
    ASSERT_EQ(game.autoplay(fiveMinutes), Outcome::Won);

    // Drops what is in memory, so the checks below see only what was saved. Chapter index 1 stands
    // for two chapters passed, and hero and weapon have gone from level 1 to 2 by one upgrade
    // each.
    game.restart();
    EXPECT_EQ(data().savePassChapterI, 1);
    EXPECT_GT(data().saveMissions[1], 0);
    EXPECT_EQ(data().savePlayers[0].level, 2);
    EXPECT_EQ(data().savePlayers[0].weaponsLevel, 2);
    tapSoon("开始游戏");
    game.frames(5);
    EXPECT_FALSE(game.state().teaching);
}

}  // namespace
}  // namespace ember

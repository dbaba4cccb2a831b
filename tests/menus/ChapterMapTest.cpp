/*
 * Drives the chapter map and what opens from it: the boss chapters' dialog, the choice of a pet,
 * the drawer of extra modes and the coin chapters. A test sets options and stored prefs, starts
 * the game at the map with a given last passed chapter, changes the live data where it needs to,
 * then taps controls and checks the screens, the run or the saved prefs. The suites BossDialog,
 * PetChoice and ExtraModes are aliases of one fixture, so a change to its helpers touches them
 * too. Chapter numbers in the code count from 0, those on the screen from 1.
 */
#include <algorithm>
#include <array>

#include "AndroidCalls.h"
#include "battle/hero/Player.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "menus/chapters/BossChapter.h"

namespace ember {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

// Indices from 0: the screen calls these chapters 5 and 10.
constexpr int firstBoss = 4, secondBoss = 9;
constexpr const char* bossDialog = "CapterPanel.BossChapter";

class ChapterMap : public MenuTest {
protected:
    static std::string buttonOf(int chapterI) { return concat("Chapter", chapterI, "/capBtn"); }
    // Reads the button's own flag, wherever the list is scrolled to; the tests use findControl
    // where reach matters.
    static bool canTap(int chapterI) { return chapters().capter[chapterI]->interactable; }
    // Hands out the running game's own entry, so that a test can change prices and gains. The
    // tests do so after startAtMap and before they open the dialog that shows them.
    static ChapterMgr::Chapter& chapter(int chapterI) { return ChapterMgr::self->mainChapters[chapterI]; }

    /// How many images of that row of the chapter's entry show the sprite.
    static int countIn(int chapterI, std::string_view row, Sprite sprite) {
        // The search stays below the named row, so the same sprite elsewhere in the entry does not
        // count.
        const auto images = chapters().capterRTF->child(chapterI)->findChild(row)->getAllInChildren<Image>();
        return static_cast<int>(std::ranges::count(images, sprite, [](const auto& image) { return image->sprite; }));
    }

    // Opens the map afresh as if that chapter were the last one passed, -1 for none. The index
    // changes while the map is hidden, so that the opening which follows works from the new value.
    void reopenWith(int passedChapterI) {
        ui().capterPanel->hide();
        data().savePassChapterI = passedChapterI;
        chapters().goSelectChapter();
        game.frames();
    }

    // If no HUD comes, the ASSERT ends this helper alone and the calling test goes on.
    void expectRunOf(int chapterI) {
        ASSERT_TRUE(waitForHud());
        EXPECT_EQ(data().curChapterI, chapterI);
        EXPECT_THAT(game.state().screens, ElementsAre("GamePanel"));
    }
};

// With chapter n passed, n + 1 can be tapped and n + 2 cannot. The list ends at 27, the last value
// for which n + 2 is still a chapter, 29.
TEST_F(ChapterMap, TheNextChapterOpensUpToTheLastAndIsBroughtIntoReach) {
    game.options.prefs.set("Missions1", 2);
    startAtMap(1);
    EXPECT_EQ(countIn(1, "Star", chapters().stars[1]), 2);
    for (const int passed : {1, 3, 18, 19, 27}) {
        reopenWith(passed);
        EXPECT_TRUE(canTap(passed + 1)) << passed;
        EXPECT_FALSE(canTap(passed + 2)) << passed;
        EXPECT_TRUE(game.findControl(buttonOf(passed + 1))) << passed;
    }
    // The next chapter is now the last, index 29, which its dialog calls 30.
    reopenWith(28);
    game.tap(buttonOf(29));
    EXPECT_TRUE(game.sees("第30关"));
    game.key("Escape");
    // With the last one passed there is no next chapter for the light to mark.
    reopenWith(29);
    EXPECT_FALSE(chapters().capterBtnLight->isShown());
}

// Three ways through the reveal: left to finish, cut short by reopening the map, and with no dots
// to play. The chapter has to end up open in each.
TEST_F(ChapterMap, ANewChapterIsRevealedOnceAndOpensHoweverThatEnds) {
    startAtMap(1);
    data().saveIsShowNewChapter = true;
    reopenWith(2);
    // Long enough for the first dot, too short for the end: the chapter is still closed, yet the
    // flag is already saved as 0, so the reveal would not play again.
    game.seconds(0.4);
    EXPECT_EQ(countIn(3, "Progress", chapters().circle), 1);
    EXPECT_FALSE(canTap(3));
    EXPECT_EQ(stored("IsShowNewChapter"), 0);
    EXPECT_TRUE(game.waitFor([] { return canTap(3); }, 2));

    data().saveIsShowNewChapter = true;
    reopenWith(3);
    game.seconds(0.4);
    // Reopens in the middle of the reveal, without raising the flag again.
    reopenWith(3);
    EXPECT_TRUE(canTap(4)) << "left in the middle";

    chapters().capterRTF->child(5)->findChild("Progress")->destroy();
    game.frames();
    data().saveIsShowNewChapter = true;
    reopenWith(4);
    EXPECT_TRUE(game.waitFor([] { return canTap(5); }, 1)) << "no dots";
}

TEST_F(ChapterMap, TheRoadToTheBossChaptersTakesTheHighestOpenOneElseShowsTheFirstAndStartsNothing) {
    startAtMap(5);
    // Passing 3 opens 4, the first boss. Passing 7 opens 8, still short of the second, so the
    // answer stays 4; passing 8 opens 9.
    for (const auto& [passed, boss] : {std::pair{3, firstBoss}, {7, firstBoss}, {8, secondBoss}, {29, 29}}) {
        data().savePassChapterI = passed;
        chapters().goBossChapter();
        EXPECT_TRUE(game.sees(concat("第", boss + 1, "关"))) << passed;
        game.key("Escape");
    }
    // At most chapter 2 is open here, so there is no boss to offer. The map scrolls to the first
    // one instead, and neither a dialog nor a run may start.
    for (const int passed : {-1, 1}) {
        reopenWith(passed);
        ui().capterPanel->hide();
        chapters().goBossChapter();
        game.seconds(1);
        EXPECT_THAT(game.state().screens, ElementsAre(chapterMap)) << passed;
        EXPECT_FALSE(Player::self) << passed;
        // The centre of the boss's button has to lie within the list's window, which shows that
        // the list was scrolled to it.
        const Box window = Rect::of(chapters().capterFaRTF->object()).worldBox();
        const double bossX = Rect::of(chapters().capter[firstBoss]->object()).worldBox().centre().x;
        EXPECT_THAT(bossX, AllOf(Ge(window.min.x), Lt(window.max.x))) << passed;
    }
}

TEST_F(ChapterMap, TheBackgroundFollowsTheListWithinItsRangeAndWaitsOutsideIt) {
    startAtMap(5);
    ScrollView& list = *chapters().capterFaRTF;
    const auto backgroundX = [] { return Rect::of(chapters().BgRTF).anchoredPosition().x; };
    for (const double towardsEnd : {-1e6, 1e6}) {
        // A step of 50 either way, small enough for the background to follow.
        list.scrollBy(towardsEnd / 1e6 * 50);
        game.frames();
        const double followed = backgroundX();
        list.scrollBy(towardsEnd);  // the end, where it would reach the edge of its range
        game.frames();
        EXPECT_EQ(backgroundX(), followed) << towardsEnd;
        // One step back from the end brings the list into the range again, so the background has
        // to move.
        list.scrollBy(-towardsEnd / 1e6 * 50);
        game.frames();
        EXPECT_NE(backgroundX(), followed) << towardsEnd;
    }
}

// Plants leftovers that would spoil the next run: the coin mode's flag, a hero and a wing that the
// player does not own. The flag and the wing are checked once the map is open, the hero once the
// run has begun.
TEST_F(ChapterMap, OpeningItLeavesNothingOfACoinChapterNorAnythingThatIsNotOwned) {
    startAtMap(5);
    data().isInVipCoin = true;
    data().curPlayerI = 2;
    data().savePlayers[0].normalWingI = 3;
    reopenWith(5);
    EXPECT_FALSE(data().isInVipCoin);
    EXPECT_EQ(data().savePlayers[0].normalWingI, -1);
    game.tap(buttonOf(6));
    expectRunOf(6);
    EXPECT_EQ(data().curPlayerI, 0);
}

// Chapter 4 is a boss and opens its dialog with no offer before it, while chapter 5 is plain and
// brings the offer. After one purchase the same tap starts the run at once.
TEST_F(ChapterMap, TheWingOfferComesBeforeAPlainChapterUntilSomethingIsBought) {
    startAtMap(firstBoss);
    ui().isShowBannerVIP0 = true;
    game.tap(buttonOf(firstBoss));
    EXPECT_TRUE(game.isShown(bossDialog));
    game.key("Escape");
    game.tap(buttonOf(5));
    EXPECT_TRUE(game.isShown("OneVipPanel"));
    game.key("Escape");
    data().savePayNum = 1;
    game.tap(buttonOf(5));
    expectRunOf(5);
}

TEST_F(ChapterMap, AChapterThatIsNotDownloadedOnlyAsksForThat) {
    startAtMap(5);
    data().build.isWWW = true;
    // Chapter 6 is both the first that needs the download and the next one open, so the download
    // alone holds it back.
    data().minNeedUpdateChapterI = 6;
    data().willUpdateVersion = 1;
    game.tap(buttonOf(6));
    EXPECT_TRUE(game.sees("本关需要下载新的资源包"));
    game.key("Escape");
    EXPECT_THAT(game.state().screens, ElementsAre(chapterMap));
}

using BossDialog = ChapterMap;

// The boss is entered twice with too few coins: before it was ever passed, when that does not
// matter, and after, when a top-up has to come first.
TEST_F(BossDialog, TheFirstTryIsFreeAndAReplayIsPaidForAfterATopUp) {
    startAtMap(firstBoss - 1);
    data().saveCoin = 0;
    game.tap(buttonOf(firstBoss));
    EXPECT_FALSE(game.findControl("Sweep"));
    game.tap("Enter");
    expectRunOf(firstBoss);

    // The map may be reopened only once the run has been left completely, which takes some frames.
    const Running leaving = RunExit::leave();
    ASSERT_TRUE(game.waitFor([&] { return leaving.isDone(); }));
    reopenWith(firstBoss);
    game.tap(buttonOf(firstBoss));
    // Empties the list of calls, so that the one found below belongs to this purchase.
    game.android().takeCalls();
    game.tap("Enter");
    game.tap("SecondSure::OnSure");
    ASSERT_TRUE(waitForHud());
    EXPECT_THAT(takeCalls(game.android(), "doCharge"), ElementsAre(testing::HasSubstr("12")));
    EXPECT_EQ(data().curChapterI, firstBoss);
    // The remainder leaves open how many whole thousands were bought. With a price of 300 it would
    // be 700, so the price was taken once from what the top-up brought.
    EXPECT_EQ(stored("Coin") % 1000, 1000 - chapter(firstBoss).needCoin);
}

TEST_F(BossDialog, ASweepTradesDiamondsForTheRewardsAndStaysOpen) {
    using enum ChapterMgr::Chapter::ThingType;
    startAtMap(firstBoss);
    chapter(firstBoss).sweepDiamond = 40;
    // Two coin entries on purpose: the sweep must not pay out the 9000 of the first.
    chapter(firstBoss).winGains = {{Coin, 9000, 9000}, {Coin, 1000, 1000}, {Diamond, 5, 5}, {Feather, 7, 7}};
    data().saveCoin = 0;
    data().saveDiamond = 75;
    game.tap(buttonOf(firstBoss));
    game.tap("扫荡(40钻)");
    EXPECT_THAT(stored("Coin"), AllOf(Ge(1400), Lt(1600)));
    // 75 - 40 for the sweep + 5 won = 40, just enough for a second sweep, which leaves 40 - 40 + 5
    // = 5.
    EXPECT_EQ(stored("Diamond"), 40);
    // The rewards' display has to be over before the dialog, still open beneath, can be tapped
    // again.
    waitOutRewards();
    game.tap("Sweep");
    EXPECT_EQ(stored("Diamond"), 5);
    // Seven feathers from each of the two sweeps.
    EXPECT_EQ(stored("OrderWingDeb0"), 14);
    EXPECT_EQ(stored("PetFood"), 0);
}

TEST_F(BossDialog, ListsWhatAWinBringsWithEachAmountAndOnlyTheKindsItBrings) {
    using enum ChapterMgr::Chapter::ThingType;
    startAtMap(secondBoss);
    // The upper bound is exclusive, so {2200, 2750} reads "2200~2749" and {30, 31} just "30";
    // equal bounds, as in {7, 7}, give that number. Of the two coin entries the later one is
    // listed.
    chapter(firstBoss).winGains = {{Feather, 7, 7}, {Coin, 9000, 9000}, {Coin, 2200, 2750}, {Diamond, 30, 31}};
    // The item of that kind of thing in the dialog's list, by its picture's name.
    const auto amountOf = [](ChapterMgr::Chapter::ThingType kind) -> std::string {
        // The names stand in the order of the enumerators, since the kind's value is the index.
        const std::string_view good = std::array{"coin", "diamond", "food", "feather"}[static_cast<int>(kind)];
        for (const Ref<Object>& item : Object::findAll(good, Search::All)) {
            // Objects elsewhere may bear the same name, so those outside this dialog are passed
            // over.
            if (!item->isUnder(ui().capterPanel->bossChapter->object())) continue;
            return item->isShown() ? item->findChild("Label")->get<Text>()->text : "";
        }
        // Differs from the empty text of a hidden item, so a missing item cannot pass for a hidden
        // one.
        return "no such item";
    };
    chapters().SelectChapter(firstBoss);
    EXPECT_EQ(amountOf(Coin), "2200~2749");
    EXPECT_EQ(amountOf(Diamond), "30");
    EXPECT_EQ(amountOf(PetFood), "");
    EXPECT_EQ(amountOf(Feather), "7");

    // The same dialog now has to bring back the food item that it hid for the first boss.
    game.tap("CapterPanel.BossChapter::Close");
    chapters().SelectChapter(secondBoss);
    EXPECT_EQ(amountOf(PetFood),
              concat(chapter(secondBoss).winGains[2].minNum, "~", chapter(secondBoss).winGains[2].maxNum - 1));
}

// With payments that never answer by themselves, the test sends the result when it likes: here
// after the player has closed the first boss's dialog and opened the second's.
TEST_F(BossDialog, ALateTopUpSweepsWhatWasAskedForAndStartsNoOtherChapter) {
    game.options.android.set("payment", "never");
    startAtMap(secondBoss);
    data().saveCoin = data().saveDiamond = 0;
    chapter(firstBoss).winGains = {{ChapterMgr::Chapter::ThingType::Feather, 7, 7}};
    const auto payLate = [this](const char* button) {
        chapters().SelectChapter(firstBoss);
        game.tap(button);
        game.tap("SecondSure::OnSure");
        game.tap("CapterPanel.BossChapter::Close");
        chapters().SelectChapter(secondBoss);
        game.send("Payment", "handleResult", "1");
        game.frames(2);
        waitOutRewards();
    };
    // Seven feathers are the first boss's gains as set above, so the sweep was for the chapter
    // that was paid for.
    payLate("Sweep");
    EXPECT_EQ(stored("OrderWingDeb0"), 7);

    // Back to 0, so that the coins seen below come from this top-up. They are kept, but the entry
    // is dropped: the second boss's dialog stays and no run begins.
    data().saveCoin = 0;
    payLate("Enter");
    EXPECT_GT(stored("Coin"), 0);
    EXPECT_TRUE(game.isShown(bossDialog));
}

using PetChoice = ChapterMap;

// Pet 0 is owned and pet 1 is not. The power asked for is set out of reach to bring up the
// warning, and the 600 coins cover the price of 500 once.
TEST_F(PetChoice, StartsTheChapterLastTappedWithThePetAndWarnsAWeakHero) {
    game.options.prefs.set("PetLevels0", 1);
    game.options.prefs.set("Coin", 600);
    startAtMap(5);
    chapter(firstBoss).needPowerNum = 9999;
    chapter(firstBoss).needCoin = 500;
    // Tapping and closing the dialog is enough to make this the chapter that the pet panel will
    // start.
    game.tap(buttonOf(firstBoss));
    game.key("Escape");
    game.tap("ChoosePet");

    game.tap("Pet1");
    EXPECT_FALSE(game.findControl("SelectPetPanel::gamePlay")) << "not owned";
    // A second tap must not equip a pet that is not owned either.
    game.tap("Pet1");
    EXPECT_EQ(stored("EquipPetI"), -1);
    game.tap("Pet0");
    game.tap("SelectPetPanel::gamePlay");
    // Closes the warning alone: the pet panel beneath is still there for the next tap.
    game.key("Escape");
    EXPECT_FALSE(game.sees("战力不足"));
    game.tap("SelectPetPanel::gamePlay");
    game.tap("继续挑战");

    // A boss chapter passed before costs its coins on this road as on the map's.
    EXPECT_TRUE(game.isShown(bossDialog));
    game.key("Escape");
    game.seconds(1);
    EXPECT_FALSE(Player::self);
    EXPECT_EQ(data().savePetI, -1) << "the pet joins only the run that it was chosen for";
    // Closing the boss dialog dropped the pet, so it has to be chosen again.
    game.tap("ChoosePet");
    game.tap("Pet0");
    game.tap("SelectPetPanel::gamePlay");
    game.tap("继续挑战");
    game.tap("Enter");
    expectRunOf(firstBoss);
    EXPECT_EQ(data().curPetI, 0);
    // 600 - 500: the abandoned attempt before cost nothing.
    EXPECT_EQ(stored("Coin"), 100);
}

TEST_F(PetChoice, AsksForTheWingOfferBeforeAPlainChapterAsTheMapDoes) {
    // A hero with this weapon gets no warning of weakness, so the offer has to follow the play
    // button directly.
    game.options.prefs.set("Player0WeaponsLevel", 25);
    game.options.prefs.set("Player0WeaponI", 4);
    game.options.prefs.set("PetLevels0", 1);
    startAtMap(5);
    ui().isShowBannerVIP0 = true;
    chapters().selectLevel = 6;
    game.tap("ChoosePet");
    game.tap("SelectPetPanel::gamePlay");
    EXPECT_TRUE(game.isShown("OneVipPanel"));
    EXPECT_FALSE(Player::self);
    // Going on from the offer starts the chapter that was chosen before it.
    game.tap("OneVipPanel::goToPlay");
    expectRunOf(6);
}

TEST_F(PetChoice, StartsNoChapterThatIsNotOpen) {
    // Strong enough for no warning, which would also keep the panel open and hide the reason for
    // the refusal.
    game.options.prefs.set("Player0WeaponsLevel", 25);
    game.options.prefs.set("Player0WeaponI", 4);
    startAtMap(5);
    // Set directly, since chapter 7 is closed with 5 passed and its button cannot be tapped.
    chapters().selectLevel = 7;
    game.tap("ChoosePet");
    game.tap("SelectPetPanel::gamePlay");
    game.seconds(1);
    EXPECT_TRUE(game.isShown("SelectPetPanel"));
    EXPECT_FALSE(Player::self);
}

using ExtraModes = ChapterMap;

// Nothing is there to unfold with chapter 1 passed. With chapter 2 the modes unfold unasked at the
// first opening, and at the next one wait for the button. The saved progress of 9 has to be back
// at 0 when the chain starts.
TEST_F(ExtraModes, UnfoldByThemselvesOnceAndTheChainStartsFromItsFirstStage) {
    game.options.prefs.set("savePureAttackProgress", 9);
    startAtMap(1);
    EXPECT_FALSE(game.findControl("Unfold"));
    reopenWith(2);
    game.seconds(0.3);
    EXPECT_TRUE(game.findControl("StageMode"));
    reopenWith(2);
    game.seconds(0.3);
    EXPECT_FALSE(game.findControl("StageMode"));

    game.tap("Unfold");
    game.seconds(0.3);
    game.tap("StageMode");
    expectRunOf(Data::noChapterI);
    EXPECT_EQ(data().curChapterMode, ChapterMode::InfiniteFight);
    EXPECT_EQ(data().savePureAttackProgress, 0);
}

// At 4:3 the unfolded modes covered boss chapter 15, and the stars of the chapters under them showed between the cards.
TEST_F(ExtraModes, UnfoldedTheyLieOnADrawerThatHidesWhatTheyCoverAndLeaveTheChapterShownInReach) {
    for (const int width : {720, 960, 1260}) {
        for (const int passed : {firstBoss + 9, 29}) {
            SCOPED_TRACE(concat(width, " wide, ", passed, " passed"));
            game.options.width = width;
            startAtMap(passed);
            // 13 passed shows chapter 14, a boss; 29 passed has no next chapter, so the last one
            // stays in view.
            const int shownI = std::min(passed + 1, Data::mainChapterCount - 1);
            EXPECT_TRUE(game.findControl("StageMode"));
            EXPECT_TRUE(game.findControl(buttonOf(shownI)));

            const Box drawer = Rect::of(Object::find("Drawer")).worldBox();
            for (const char* mode : {"EndlessMode", "StageMode", "CoinMode"}) {
                // The part within the drawer equals the whole card exactly when no edge sticks
                // out.
                EXPECT_EQ(Rect::of(Object::find(mode)).worldBox().within(drawer),
                          Rect::of(Object::find(mode)).worldBox())
                    << mode;
            }
            const Box window = Rect::of(chapters().capterFaRTF->object()).worldBox();
            EXPECT_LE(drawer.min.y, window.min.y + 16);
            EXPECT_GE(drawer.max.y, window.max.y - 16);
            for (const char* part : {"capBtn", "Star"}) {
                const Box latest = imagesOf(chapters().capterRTF->child(shownI)->findChild(part));
                EXPECT_TRUE(latest.within(drawer).isEmpty())
                    << part << " reaches " << latest.max.x << ", past " << drawer.min.x;
            }
            game.quit();
            // Each round starts from a new save, not from the one that the last round left.
            game.options.saveFolder.clear();
        }
    }
}

// Without the privilege the mode asks, and agreeing leads to the page that sells it. With it, the
// map's buttons start coin chapters, which are numbered after the main ones: button 4 gives
// mainChapterCount + 4.
TEST_F(ExtraModes, TheCoinChaptersNeedAVipPrivilege) {
    startAtMap(5);
    game.tap("CoinMode");
    EXPECT_TRUE(game.sees("是否购买VIP特权解锁金币关卡?"));
    game.tap("确定");
    EXPECT_EQ(game.state().page, static_cast<int>(LogUiPos::VipHonour));
    game.key("Escape");

    data().saveIsVip3 = true;
    game.tap("CoinMode");
    game.tap(buttonOf(4));
    expectRunOf(Data::mainChapterCount + 4);
    EXPECT_TRUE(data().isInVipCoin);
}

}  // namespace
}  // namespace ember

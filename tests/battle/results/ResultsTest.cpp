/*
 * Checks the two ends of a run, the death screen and the victory screen: what they show, pay and
 * save, and how they give way to a revive or to hero selection. Death tests strike the hero down
 * with die() and send the store's result by hand. Most victory tests skip the fight and set the
 * winning state through winWith(), then leave through goOn(). Many checks compare the saved
 * preferences with the data in memory, because what is kept depends on how the run ended.
 */
#include "battle/hud/HudTest.h"
#include "battle/results/DeadPanel.h"
#include "battle/results/RewardBox.h"
#include "battle/results/WinPanel.h"
#include "bot/CoverWatch.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "core/ui/BattleCover.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "services/logs/Logment.h"
#include "services/payment/PaymentWait.h"
#include "store/gifts/DeadGiftBoxDataManager.h"

namespace ember {
namespace {

constexpr int fatal = 1'000'000;
/// The death screen's own, and the battle's for what stands over the HUD.
constexpr int deathScreenPauses = 2;

class DeathScreen : public HudTest {
protected:
    void die() {
        // A paid revive leaves a shield running, and a test may let the hero die again right after
        // it. The shield is ended first so that the blow lands.
        hero().curShieldBuffTime = 0;
        hero().SetReceiveAttack(fatal, Vec3::zero);
        ASSERT_TRUE(waitForScreen("DeadPanel"));
        game.frames();
    }
    void answer(const std::string& result) {
        game.send("Payment", "handleResult", result);
        game.frames(2);
    }
};

TEST_F(DeathScreen, OnlyAPaidReviveGoesOnAndTheRunIsNotLeftWhileItIsAwaited) {
    game.options.android.set("payment", "never");
    startInFight();
    die();
    game.tap("DeadPanel::Relive");
    // Pressed while the revive is awaited, so it must not leave the run. The refusal that follows
    // then finds the screen still up, with both of its pauses.
    game.key("Escape");
    answer("0");
    EXPECT_TRUE(game.isShown("DeadPanel"));
    EXPECT_EQ(game.state().pauses, deathScreenPauses);

    game.tap("DeadPanel::Relive");
    answer("1");
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_EQ(hero().curHp, hero().maxHp);
    EXPECT_GT(hero().curShieldBuffTime, 0);
    EXPECT_EQ(data().curPayReviveNum, 1);

    die();
    game.tap("DeadPanel::Relive");
    // The close button must be as deaf as Escape while the payment is open. The five seconds give
    // a departure, had one begun, time to show.
    game.tap("DeadPanel::close");
    game.seconds(5);
    EXPECT_TRUE(game.isShown("DeadPanel"));
    answer("1");
    EXPECT_EQ(data().curPayReviveNum, 2);
    EXPECT_EQ(hero().curHp, hero().maxHp);
    EXPECT_EQ(data().bgAS->clip, UiMgr::self->gameBgAudioClip);
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(DeathScreen, APaymentThatItNeverAskedForDoesNotHoldIt) {
    game.options.android.set("payment", "never");
    startInFight();
    // This request stays open through the quit and into the next run. The death screen must not
    // take it for its own revive, so close works here although a payment is pending.
    game.key("L");  // shields, never answered
    game.tap("Pause");
    game.tap("Quit");
    ASSERT_TRUE(game.waitFor([] { return !RunExit::isLeaving(); }));
    enterChapter();
    die();
    EXPECT_FALSE(game.sees(PaymentWait::buying("复活")));
    game.tap("DeadPanel::close");
    EXPECT_TRUE(waitForScreen("SelectRolePanel.SelectRolePanel"));
    EXPECT_TRUE(game.state().paying);
}

TEST_F(DeathScreen, TheBackKeyReturnsOnceAndSavesNothing) {
    startInFight();
    data().addCoins(777);
    die();
    game.android().keepsCalls = true;
    game.key("Escape");
    // A second request to leave, right behind the Escape. Both must lead to one departure, which
    // the single death log below confirms.
    game.invoke("DeadPanel", "close");
    ASSERT_TRUE(waitForScreen("SelectRolePanel.SelectRolePanel"));
    const auto isDeathLog = [](const AndroidStandIn::Call& call) {
        return call.method == "sendLogT" &&
               call.arguments[0].asInt() == static_cast<int>(Logment::LogParam::DEATH_TYPE);
    };
    EXPECT_EQ(std::ranges::count_if(game.android().takeCalls(), isDeathLog), 1);
    EXPECT_EQ(game.state().level, "Clear");
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_FALSE(UiMgr::self->isFromDead);
    // The 777 coins are only in memory, and leaving by death must not have written them to the
    // preferences.
    EXPECT_NE(game.prefs()["Coin"], Json(data().saveCoin));
}

TEST_F(DeathScreen, ShowsWhatFitsTheModeAndThePlayer) {
    startGame();
    const DeadPanel& screen = *game.find<DeadPanel>();
    // In the order VIP offer, award, endless title. The expected lists below follow it: stages
    // show the third alone, the endless mode the second and a chapter the first.
    const auto groups = [&] {
        return std::vector{screen.vipParentObj->isShown(), screen.awardParentObj->isShown(),
                           screen.infiniteTitleObj->isShown()};
    };
    game.stages();
    die();
    EXPECT_THAT(groups(), testing::ElementsAre(false, false, true));
    game.endless();
    die();
    EXPECT_THAT(groups(), testing::ElementsAre(false, true, false));
    EXPECT_TRUE(game.findControl("DeadPanel::VipRelive") && game.findControl("DeadPanel::BecomeStrong"));

    enterChapter();
    // Set before die(), so that the screen opens with them. For this player, neither the VIP
    // revive nor the way to stronger weapons is offered.
    data().saveIsVip3 = true;
    data().curSavePlayer().weaponsLevel = 25;
    die();
    EXPECT_THAT(groups(), testing::ElementsAre(true, false, false));
    EXPECT_FALSE(game.findControl("DeadPanel::VipRelive") || game.findControl("DeadPanel::BecomeStrong"));
}

/// A road from the death screen to what stands over it when a revive that was paid for earlier comes.
struct RoadOver {
    const char* name;
    const char* android;  // the stand-in's settings
    // Controls tapped one after another, each on the screen that the tap before it opened.
    std::vector<const char*> taps;
};

// Payment is "never" on all these roads, so the revive stays open during the taps and arrives only
// when the test answers.
const RoadOver roadsOver[] = {
    {"AVideoThatPlays",
     R"({"payment": "never", "video": "success", "videoSeconds": 20})",
     {"DeadPanel::VipRelive", "GiftPanel::BtnOfFree"}},
    {"AVideoThatFailed",
     R"({"payment": "never", "video": "failure"})",
     {"DeadPanel::VipRelive", "GiftPanel::BtnOfFree"}},
    {"TheStoreFromTheWeaponScreen",
     R"({"payment": "never"})",
     {"DeadPanel::BecomeStrong", "WeaponUpgrade/Header/Extras/Wallets/Coins"}},
    // The store turns the top-up away while the revive waits, and says so over itself.
    {"ATipOverTheStore",
     R"({"payment": "never"})",
     {"DeadPanel::BecomeStrong", "WeaponUpgrade/Header/Extras/Wallets/Coins", "Shop/Front/Currencies/0"}},
};

class LateRevive : public DeathScreen, public testing::WithParamInterface<RoadOver> {};

TEST_P(LateRevive, ClosesWhatStandsOverTheDeathScreenAndTheBattleWaitsForWhatItCannotClose) {
    game.options.android = *Json::parse(GetParam().android);
    startInFight();
    die();
    // The revive is asked for first, and the road is walked while its answer is outstanding.
    game.tap("DeadPanel::Relive");
    for (const char* control : GetParam().taps) {
        game.tap(control);
        game.seconds(0.5);
    }
    CoverWatch watch;
    std::vector<std::string> breaches;
    // Looks after every step from the answer on, so a short moment in which battle and cover
    // disagree is caught even if the end state is right.
    game.afterEachStep = [&] {
        if (auto breach = watch.afterStep()) breaches.push_back(std::move(*breach));
    };
    answer("1");
    EXPECT_EQ(hero().curHp, hero().maxHp);
    // A video's reward shows once it has played.
    ASSERT_TRUE(game.waitFor([this] { return !BattleCover::isCovered() && game.state().pauses == 0; }, 30));
    game.afterEachStep = nullptr;
    EXPECT_THAT(breaches, testing::IsEmpty());
    EXPECT_EQ(game.state().screens, Table<std::string>{"GamePanel"});
    EXPECT_EQ(data().bgAS->clip, UiMgr::self->gameBgAudioClip);
}

INSTANTIATE_TEST_SUITE_P(Roads, LateRevive, testing::ValuesIn(roadsOver),
                         [](const auto& info) { return std::string(info.param.name); });

class VictoryScreen : public HudTest {
protected:
    static WinPanel& screen() { return *UiMgr::self->winPanel; }

    // With a maximum of 1000, ten points are one percent, so 199 stands for 19.9 percent. The
    // screen is hidden before it is shown, so that a second call in the same run opens it afresh.
    void winWith(int hpOfAThousand) {
        hero().maxHp = 1000;
        hero().curHp = hpOfAThousand;
        hero().curIsDisControl = data().isGameWin = true;
        screen().hide();
        screen().show();
        game.frames();
    }
    void goOn() {
        ASSERT_TRUE(game.waitForControl("GoOn"));
        game.tap("GoOn");
        // Asks to leave again right after the tap. The run must still end once, at hero selection.
        game.invoke("WinPanel.WinPanel", "goBackCapter");
        ASSERT_TRUE(game.waitFor([] { return !RunExit::isLeaving(); }));
        EXPECT_TRUE(game.isShown("SelectRolePanel.SelectRolePanel"));
        EXPECT_FALSE(screen().isShown() || UiMgr::self->isFromWinPanel);
    }
};

TEST_F(VictoryScreen, RatesByTheHpLeftAndKeepsTheBest) {
    startInFight();
    // Percentages of health for three, two and one stars. So 800 earns three, 799 two, 200 one and
    // 199 none.
    ChapterMgr::self->mainChapters[allLessonsPassed].missionWithHpMultiples = {80, 50, 20};
    const struct {
        // The order of the cases matters to the best result: 200 earns one star, but comes after
        // 500 and leaves the saved two in place.
        int hp, stars, best;
    } cases[] = {{199, 0, 0}, {500, 2, 2}, {200, 1, 2}, {799, 2, 2}, {800, 3, 3}};
    for (const auto& [hp, stars, best] : cases) {
        SCOPED_TRACE(hp);
        winWith(hp);
        ASSERT_TRUE(game.waitForControl("GoOn"));
        EXPECT_EQ(std::ranges::count_if(screen().lightSatrs, [](const auto& star) { return star->isShown(); }), stars);
        // The number in the key is the chapter's, here allLessonsPassed, which is 3.
        EXPECT_EQ(saved("Missions3"), best);
    }
    EXPECT_EQ(saved("IsShowNewChapter"), 0);
    EXPECT_TRUE(game.findControl("WinPanel.WinPanel::beStrong"));
}

// At 4:3 and 16:9 the hero took its bow half hidden behind the result.
TEST_F(VictoryScreen, TheHeroTakesItsBowBesideTheResultAtEveryWidth) {
    startGame();
    game.chapter(0);
    // Won by playing the chapter, because winWith() only sets values and opens the screen, while
    // this test is about where the hero really stands at the end.
    ASSERT_EQ(game.autoplay(20000), Outcome::Won);
    ASSERT_TRUE(game.waitForControl("GoOn"));
    // Screens of 4:3, 16:9, 7:3 and 20:9, set one after another while the same result stays open.
    for (const auto& [width, height] : {std::pair{720, 540}, {960, 540}, {1260, 540}, {2400, 1080}}) {
        Screen::setSize(width, height);
        game.frames(2);
        const Box hero = heroOnCanvas();
        // A hero out of view or tiny would overlap nothing and pass the check below, so its height
        // on the canvas is checked first.
        EXPECT_GT(hero.size().y, 60) << width << ": the hero stands in view";
        for (const Ref<Object>& part :
             {screen().BG->findChild("Moving/Panel"), screen().object().findChild("Actions")}) {
            const Box covers = Rect::of(part).worldBox().within(hero);
            EXPECT_TRUE(covers.isEmpty()) << part->name << " covers the hero at " << width << "x" << height << " by "
                                          << covers.size().x << " x " << covers.size().y;
        }
    }
}

TEST_F(VictoryScreen, TheFirstClearPaysOnceAndIsShownAtHeroSelection) {
    // A value of -1 means that not even chapter 0 has been passed, so this win is a first clear.
    startGame(-1);
    enterChapter(0);
    const int coins = data().saveCoin;
    winWith(1000);
    // The second win finds the chapter already passed and must not pay the first award again.
    winWith(1000);
    EXPECT_EQ(saved("PassChapterI"), 0);
    EXPECT_EQ(saved("Coin"), coins + screen().firstAwardCoin);
    EXPECT_EQ(saved("ShieldNum"), 2);
    goOn();
    EXPECT_TRUE(game.isShown("AchievePanel"));
    // Hero selection shows the award but adds nothing, as the victory screen has already paid it.
    EXPECT_EQ(data().saveCoin, coins + screen().firstAwardCoin);
}

TEST_F(VictoryScreen, ABossChapterOpensAChest) {
    using Thing = ChapterMgr::Chapter::ThingType;
    startInFight();
    ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[allLessonsPassed];
    chapter.isBoss = true;
    // Each gain has a kind, a lowest and a highest amount. Equal bounds fix the amount, and 100 to
    // 101 must give 100. The saved coins rise by exactly 100, so the 5 of the first entry are not
    // added to it.
    chapter.winGains = {{Thing::Coin, 5, 5}, {Thing::Feather, 7, 7}, {Thing::Coin, 100, 101}};
    const int coins = data().saveCoin, feathers = data().saveOrderWingDebs[0];
    winWith(1000);
    ASSERT_TRUE(game.waitForControl("GoOn"));
    EXPECT_EQ(saved("Coin"), coins + 100);
    EXPECT_EQ(saved("OrderWingDeb0"), feathers + 7);
    const WinPanel::Box& box = *screen().box->get<WinPanel::Box>();
    EXPECT_TRUE(box.getFeatherTF->isShown());
    // No diamonds are among the gains, so the chest shows none, and the ordinary result stays
    // hidden behind it.
    EXPECT_FALSE(box.getDiamondTF->isShown() || screen().win->isShown());
}

TEST_F(VictoryScreen, AWinOutsideTheChaptersRecordsNothingAndGoesOn) {
    startGame();
    game.stages();
    data().addCoins(777);
    winWith(1000);
    EXPECT_EQ(screen().starsNum, 0);
    // A win saves the coins picked up on the way even where it records no stars or progress,
    // unlike a run left by death.
    EXPECT_EQ(saved("Coin"), data().saveCoin);
    EXPECT_EQ(saved("PassChapterI"), allLessonsPassed);
    goOn();
}

TEST_F(VictoryScreen, ACoinChapterRecordsNoProgressAndSavesTheCoinsItGave) {
    game.options.prefs.set("Coin", 1000);
    startGame();
    data().isInVipCoin = true;
    // Main chapters are counted from 0, so this index is the first one beyond them.
    enterChapter(Data::mainChapterCount);
    data().addCoins(777);
    game.android().takeCalls();
    winWith(1000);
    EXPECT_EQ(screen().starsNum, 3);
    EXPECT_EQ(saved("Coin"), data().saveCoin);
    EXPECT_EQ(saved("PassChapterI"), allLessonsPassed);
    EXPECT_EQ(saved("IsShowNewChapter"), 0);
    const auto isResultLog = [](const AndroidStandIn::Call& call) {
        return call.method == "sendLogT" &&
               call.arguments[0].asInt() == static_cast<int>(Logment::LogParam::DEATH_TYPE);
    };
    EXPECT_EQ(std::ranges::count_if(game.android().takeCalls(), isResultLog), 0);

    const int coins = data().saveCoin;
    goOn();
    // Starts the game again, so the coins must come back from what was saved and not from memory.
    game.restart();
    EXPECT_EQ(data().saveCoin, coins);
}

TEST_F(VictoryScreen, AHeroWhoFellWithTheBossWinsWithOnePercent) {
    startInFight();
    const Ref<Object> giftBox = DeadGiftBoxDataManager::Instances()->deadGiftBoxUI;
    giftBox->show();
    // Opened first, to check that winning clears away the offer meant for a fallen hero.
    winWith(-250);
    EXPECT_FALSE(giftBox->isShown() || game.isShown("DeadPanel"));
    // Health of -250 would give a negative percentage. The screen shows a lone digit 1 instead,
    // with the digit at index 1 hidden.
    EXPECT_EQ(screen().lastHp.back()->sprite, UiMgr::self->WhiteNumSprites[1]);
    EXPECT_FALSE(screen().lastHp[1]->isShown());
}

}  // namespace
}  // namespace ember

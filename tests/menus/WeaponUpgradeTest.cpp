/*
 * Covers weapon upgrades and the popup that announces a hero's new power. The weapon tests put
 * hero 0 at a given level, press a button and compare the saved level, weapon, money and lit
 * stars. The popup tests set an old and a new power, let time run and read the digits back from
 * where the wheels stand. Prices and stats are overwritten where exact figures are expected.
 */
#include "battle/hero/Player.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "menus/UpgradeTest.h"
#include "menus/upgrades/UpPanel.h"
#include "menus/upgrades/WeaponLine.h"

namespace ember {
namespace {

class WeaponUpgradeTest : public UpgradeTest {
protected:
    void setLevel(int level) {
        // Each weapon spans five levels, so level 5 still gives weapon 0 and level 6 gives weapon
        // 1. The frames after it let an open screen catch up.
        WeaponLine{0, (level - 1) / 5, level}.save();
        game.frames(2);
    }

    static int litPips() {
        const auto pips = Object::find("WeaponUpgrade")->findChild("Right/Details/Progress")->getAllInChildren<Image>();
        return static_cast<int>(
            std::ranges::count_if(pips, [](auto pip) { return pip->sprite == Sprite("icons/star"); }));
    }
};

TEST_F(WeaponUpgradeTest, EachStepTakesItsPriceAndLeadsWhereItShould) {
    startAtHeroSelection();
    // The same plain prices throughout: intensifying weapon 0 costs 100 + 10 * (level - 1) coins,
    // so 130 at level 4, an advance 20 diamonds and the one-key step 50.
    for (UiMgr::upNeedCost& cost : ui().weaponUpCost[0].Cost) cost = {100, 10, 20, 50};
    press("WeaponEntry");

    struct Step {
        int from;
        const char* button;
        int level, weaponI, coins, diamonds, pips;
    };
    // The one-key step goes to the first level of the next weapon, as from 7 to 11, but from the
    // last weapon to its own end, from 23 to 25. Lit stars are (level - 1) % 5, which is 4 at
    // level 5 and 0 at level 6.
    for (const Step& step : {Step{1, "Intensify", 2, 0, 100, 0, 1},
                             {4, "Intensify", 5, 0, 130, 0, 4},
                             {5, "Advance", 6, 1, 0, 20, 0},
                             {7, "oneKeyAdvance", 11, 2, 0, 50, 0},
                             {20, "oneKeyAdvance", 21, 4, 0, 50, 0},
                             {23, "oneKeyAdvance", 25, 4, 0, 50, 4}}) {
        SCOPED_TRACE(step.from);
        setLevel(step.from);
        data().saveCoin = data().saveDiamond = 1000;
        press(std::string("WeaponUpPanel.IntensifyAndAdvance::") + step.button);
        EXPECT_EQ(stored("Player0WeaponsLevel"), step.level);
        EXPECT_EQ(stored("Player0WeaponI"), step.weaponI);
        EXPECT_EQ(stored("Coin"), 1000 - step.coins);
        EXPECT_EQ(stored("Diamond"), 1000 - step.diamonds);
        EXPECT_EQ(litPips(), step.pips);
    }
    EXPECT_TRUE(game.sees("已满级"));
    // Called directly at the last level. Nothing more may be spent, so the 950 left by the row
    // before must stand.
    game.invoke("WeaponUpPanel.IntensifyAndAdvance", "oneKeyAdvance");
    EXPECT_EQ(data().saveDiamond, 950);
}

TEST_F(WeaponUpgradeTest, ThePreviewStepsWithinAWeaponAcrossAnAdvanceAndNotAtTheEnd) {
    startAtHeroSelection();
    for (int i = 0; i < 5; ++i) {
        Player::WeaponClass& weapon = data().players[0]->weapons[i];
        weapon.attackBase = 100 * (i + 1);
        weapon.attackAddWithLevel = 10;
        // Sixteenths are exact as floats, so the expected figures do not hang on rounding errors.
        // The screen shows them in thousandths without the half: 62.5 reads 62.
        weapon.critRateBase = 0.0625F * static_cast<float>(i + 1);
        weapon.critRateAddWithLevel = 0;
        ui().PlayerProperty[0].WeaponProperty[i] = {static_cast<float>(10 * (i + 1)), 1.5F};
    }
    press("WeaponEntry");
    // Damage at level 5 is 100 + 4 * 10 = 140, and the next step is weapon 1 at its base of 200.
    // Piercing adds 1.5 for every level: 10 + 7.5 reads 17 at level 5, and level 6 gives 20 + 9 =
    // 29. At level 25 both sides are equal, as no step follows.
    for (const auto& [level, damage, critical, piercing] : {std::tuple{1, "100 > 110", "62 > 62", "11 > 12.5"},
                                                            {5, "140 > 200", "62 > 125", "17 > 29"},
                                                            {25, "540 > 540", "312 > 312", "87 > 87"}}) {
        setLevel(level);
        EXPECT_EQ(stat("Damage"), damage);
        EXPECT_EQ(stat("Critical"), critical);
        EXPECT_EQ(stat("Arp"), piercing);
    }
}

TEST_F(WeaponUpgradeTest, ALateTopUpDoesNotRetryAStepThatHasBeenTakenMeanwhile) {
    startAtHeroSelection();
    setLevel(4);
    press("WeaponEntry");
    holdPayments();
    press("WeaponUpPanel.IntensifyAndAdvance::Intensify");
    press("SecondSure::OnSure");
    // The step from 4 to 5 happens while its top-up is still being paid. The money must then
    // arrive whole, and no second step may be taken with it.
    setLevel(5);
    answerPayment(true);
    EXPECT_EQ(WeaponLine::of(0), (WeaponLine{0, 0, 5}));
    EXPECT_EQ(stored("Coin"), 50000);

    press("WeaponUpPanel.IntensifyAndAdvance::Advance");
    press("SecondSure::OnSure");
    answerPayment(true);
    // With nothing changed in between, the paid top-up does lead to the advance.
    EXPECT_EQ(WeaponLine::of(0), (WeaponLine{0, 1, 6}));
}

TEST_F(WeaponUpgradeTest, ATopUpIsLoggedAroundItsPaymentAndTheSpendAfterIt) {
    startAtHeroSelection();
    press("WeaponEntry");
    game.android().keepsCalls = true;
    // Drops the calls made on the way here, so the log starts with the press.
    game.android().takeCalls();
    press("WeaponUpPanel.IntensifyAndAdvance::Intensify");
    press("SecondSure::OnSure");

    std::string logged;
    for (const auto& call : game.android().takeCalls()) {
        const bool isOfInterest =
            call.method.starts_with("setPage") || call.method == "setChargeId" || call.method == "setConsumeCardNum";
        // Joined into one string, so the comparison covers the order of the calls as well as their
        // last arguments.
        if (isOfInterest) logged += call.arguments.back().dump() + " ";
    }
    EXPECT_EQ(logged, R"(1 "武器升级界面" "强化" "" 1 "选人界面" "强化" "0" 12 0 "武器升级界面" "强化" "沧澜武器" 2 )");
}

class UpgradePopupTest : public UpgradeTest {
protected:
    static void showPower(int oldPower, int power) {
        // Hidden first, so that showing it starts the animation from the beginning even if it was
        // still running.
        ui().upSuccessPanel->hide();
        ui().playerOldPower[0] = static_cast<float>(oldPower);
        ui().uselessData[0].FightingPower = power;
        ui().upSuccessPanel->showUp(false);
    }

    static std::string reading(const Table<Ref<Object>>& wheels) {
        std::string digits;
        for (const Ref<Object>& wheel : wheels) {
            // A wheel is a strip of digits 30 units apart, so its offset divided by 30 is the
            // digit in the window: 120 reads 4. Hidden wheels add nothing, and with none shown the
            // result is empty.
            if (wheel->isShown()) digits += std::to_string(std::lround(Rect::of(wheel).anchoredPosition().y / 30));
        }
        return digits;
    }
};

TEST_F(UpgradePopupTest, ItShowsThePowerAndAFigureOnlyForANewThreshold) {
    startAtHeroSelection();
    UpPanel& popup = *ui().upSuccessPanel;
    // Pairs of a power threshold and the figure shown for passing it. From 50 to 120 passes 100
    // and shows 5; from 120 to 180 passes none; from 150 to 1250 passes two, and only the higher
    // one's 30 is shown.
    popup.exceedPlayerNum = {{100, 5}, {200, 20}, {300, 30}};
    for (const auto& [oldPower, power, digits, figure] :
         {std::tuple{0, 50, "050", ""}, {50, 120, "120", "5"}, {120, 180, "180", ""}, {150, 1250, "1250", "30"}}) {
        showPower(oldPower, power);
        game.seconds(1.5);
        EXPECT_EQ(reading(popup.powerNumIma), digits);
        game.seconds(2);
        EXPECT_EQ(reading(popup.exceedNumIma), figure);
        // Without a figure the popup has closed by now; with one it stays a little longer, up to
        // the two seconds allowed below.
        EXPECT_EQ(popup.isShown(), *figure != '\0');
        EXPECT_TRUE(game.waitFor([&] { return !popup.isShown(); }, 2));
        EXPECT_EQ(ui().playerOldPower[0], power);
    }
}

TEST_F(UpgradePopupTest, EachWheelTurnsAWholeDigitAtATimeSoItsWindowShowsOneDigit) {
    startAtHeroSelection();
    const UpPanel& popup = *ui().upSuccessPanel;
    showPower(0, 4567);
    for (int frame = 0; frame < 90; ++frame) {
        game.frames();
        for (const Ref<Object>& wheel : popup.powerNumIma) {
            // Looked at in every frame, since a position between two digits would show parts of
            // both and would be missed by a check at the end.
            const double digit = Rect::of(wheel).anchoredPosition().y / 30;
            if (wheel->isShown()) ASSERT_NEAR(digit, std::round(digit), 1e-9) << "frame " << frame;
        }
    }
    EXPECT_EQ(reading(popup.powerNumIma), "4567");
}

TEST_F(UpgradePopupTest, ClosedMidwayItStartsAgainFromTheFirstWheel) {
    startAtHeroSelection();
    const UpPanel& popup = *ui().upSuccessPanel;
    showPower(9999, 1111);
    game.seconds(0.7);
    showPower(9999, 2345);
    // Right after the second showing no wheel may be left over from the first, which was cut off
    // after 0.7 seconds.
    EXPECT_EQ(reading(popup.powerNumIma), "");
    game.seconds(0.3);
    EXPECT_TRUE(popup.powerNumIma[0]->isShown());
    game.seconds(1.2);
    EXPECT_EQ(reading(popup.powerNumIma), "2345");
}

}  // namespace
}  // namespace ember

/*
 * Checks the stage where heroes are chosen: how taps, buttons and strokes turn it, what the first
 * tutorial holds back, which hero is shown first, where the next button leads and what the upgrade
 * popup covers. Most checks go through heroInFront, which lets the stage come to rest and then
 * compares the current hero's place with the front one. So both the data and the picture have to
 * agree.
 */
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "menus/MenuTest.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/upgrades/UpPanel.h"

namespace ember {
namespace {

using testing::ElementsAre;

class HeroSelect : public MenuTest {
protected:
    static Roles& roles() { return *ui().selectRolePanel->roles; }

    /// The hero who stands at the front place once the stage is still; -1 if that is not the current hero.
    int heroInFront() {
        // Lets game time pass for a turn to finish, so a call also moves the game on.
        game.seconds(0.3);
        const Vec3 place = Rect::of(roles().RolesBtn[data().curPlayerI]).anchoredPosition();
        return (place - roles().RoleAnchPos[Roles::frontPlace]).length() < 0.01 ? data().curPlayerI : -1;
    }

    // Drags one finger sideways, a step per frame, with positive steps to the right. The finger is
    // lifted without a frame after it; the wait in heroInFront plays that out.
    void stroke(double pixelsPerStep, int steps) {
        Vec2 at{360, 250};
        Input::queueFingerDown(0, at);
        game.frames();
        Input::queueFingerMove(0, at += Vec2{10, 0});  // far enough to be a drag
        game.frames();
        for (int i = 0; i < steps; ++i) {
            Input::queueFingerMove(0, at += Vec2{pixelsPerStep, 0});
            game.frames();
        }
        Input::queueFingerUp(0, at);
    }
};

TEST_F(HeroSelect, TapsButtonsAndFastStrokesTurnTheStage) {
    startAtHeroSelection(5);
    // A hero asked for twice running has to stay in front.
    for (const int hero : {2, 0, 0, 1, 2, 1, 0}) {
        roles().ShowRole(hero);
        EXPECT_EQ(heroInFront(), hero);
    }
    for (const auto& [control, hero] :
         {std::pair{"Hero2", 2}, {"Hero2", 2}, {"Hero0", 0}, {"TurnLeft", 1}, {"TurnRight", 0}}) {
        game.tap(control);
        EXPECT_EQ(heroInFront(), hero) << control;
    }
    // Speed decides, not length: 99 a frame over three frames travels 307 pixels with the first 10
    // and turns nothing, while a single step of 100 turns the stage by one hero.
    stroke(99, 3);
    EXPECT_EQ(heroInFront(), 0);
    stroke(100, 1);
    EXPECT_EQ(heroInFront(), 1);
    stroke(-100, 1);
    EXPECT_EQ(heroInFront(), 0);

    // In the middle of a turn.
    game.tap("TurnLeft");
    // Asked for before the turn has come to rest; the later request has to win.
    roles().ShowRole(2);
    EXPECT_EQ(heroInFront(), 2);
}

// With no chapter passed hero 1 stands in front. Another hero, a stroke and the keys change
// nothing; hero 0 comes forward, and after that hero 2 still does not.
TEST_F(HeroSelect, TheFirstTutorialLetsOnlyTheFirstHeroComeForward) {
    startAtHeroSelection(-1);
    EXPECT_EQ(heroInFront(), 1);
    game.tap("Hero2");
    stroke(150, 1);
    game.key("Return");
    game.key("Escape");
    EXPECT_EQ(heroInFront(), 1);
    EXPECT_TRUE(game.isShown(heroSelection));
    EXPECT_FALSE(game.findControl("TurnLeft"));

    game.tap("Hero0");
    EXPECT_EQ(heroInFront(), 0);
    game.tap("Hero2");
    EXPECT_EQ(heroInFront(), 0);
}

TEST_F(HeroSelect, AnyHeroMayBeShownFirstButXiaoMiShowsOneWhoIsOwned) {
    const auto heroesShown = [] {
        std::set<int> shown;
        // Thirty draws make it very unlikely that one of three heroes is missed by chance. The set
        // sorts them, so the order drawn does not matter.
        for (int i = 0; i < 30; ++i) {
            roles().SetRandomRole();
            shown.insert(data().curPlayerI);
        }
        return shown;
    };
    startAtHeroSelection(5);
    EXPECT_THAT(heroesShown(), ElementsAre(0, 1, 2));
    data().channelType = ChannelType::XiaoMi;
    EXPECT_THAT(heroesShown(), ElementsAre(0));
    data().unlockHero(1);
    // Hero 0 is owned as well, yet the hero just unlocked is the one shown.
    EXPECT_THAT(heroesShown(), ElementsAre(1));
}

TEST_F(HeroSelect, NextLeadsToTheShopOfAHeroWhoIsNotOwned) {
    startAtHeroSelection(5);
    // Hero 0 comes last because his page replaces the selection screen, while the two shops open
    // over it and Escape leads back for the next round.
    for (const auto& [hero, page] :
         {std::pair{1, LogUiPos::Player1Shop}, {2, LogUiPos::Player2Shop}, {0, LogUiPos::WingUp}}) {
        roles().ShowRole(hero);
        game.tap("Next");
        EXPECT_EQ(game.state().page, static_cast<int>(page));
        EXPECT_EQ(game.isShown(heroSelection), hero != 0);
        game.key("Escape");
    }
}

// The upgrade popup covered the pet entry and the left turn button at 4:3, and that button still at 16:9.
TEST_F(HeroSelect, TheUpgradePopupStandsClearOfTheScreensControlsAtEveryWidth) {
    for (const int width : {720, 960, 1260}) {
        SCOPED_TRACE(width);
        game.options.width = width;
        startAtHeroSelection(5);
        UpPanel::celebrate();
        // Gives the popup time to reach its place before it is measured.
        game.seconds(0.5);
        // Grows from the plate to the smallest box around the plate, the raised part and both
        // wings, so the gaps between them count as covered too.
        Box popup = Rect::of(ui().upSuccessPanel->banner->findChild("Plate")).worldBox();
        for (const char* part : {"Raised", "LeftWing", "RightWing"}) {
            const Box more = imagesOf(ui().upSuccessPanel->banner->findChild(part));
            popup = {{std::min(popup.min.x, more.min.x), std::min(popup.min.y, more.min.y)},
                     {std::max(popup.max.x, more.max.x), std::max(popup.max.y, more.max.y)}};
        }
        const Ref<Object> screen = ui().selectRolePanel->object();
        for (const char* control : {"Pet", "Stage/TurnButtons", "Front/Side/Details", "Front/Side/Next"}) {
            const Box covered = imagesOf(screen->findChild(control)).within(popup);
            EXPECT_TRUE(covered.isEmpty()) << control << " by " << covered.size().x << " x " << covered.size().y;
        }
        game.quit();
        // Without this the next width would go on from the save of the last.
        game.options.saveFolder.clear();
    }
}

}  // namespace
}  // namespace ember

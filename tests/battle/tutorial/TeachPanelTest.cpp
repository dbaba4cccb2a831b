/*
 * Drives the tutorial overlay through battles and menus and checks what it points at, how many
 * pauses are held and which controls can be used. The fixture starts a game at a chosen progress,
 * waits for the hand to reach a named control, and collects whatever the explanation box overlaps.
 * A lesson that points at a control holds a pause until the player uses it, so most tests follow
 * the same path: wait for the hand, press the key or button, then look at the pause count and the
 * overlay's state. The layout tests repeat their lessons at three widths, setting the width before
 * the game starts.
 */
#include <algorithm>
#include <array>
#include <iterator>

#include "battle/hud/HudTest.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/run/RunExit.h"
#include "core/time/PauseHold.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

using TeachEnum = TeachPanel::TeachEnum;

class Tutorial : public HudTest {
protected:
    /// How high a hero on a stand stands above it, on the middle half of it.
    static constexpr double figureHeight = 220;

    static TeachPanel& overlay() { return *UiMgr::self->teachPanel; }

    /// What a player reads or taps under `tree` that the explanation covers: texts, numbers, icons and buttons, each
    /// with where it stands, and with `whole` also the panels that hold them and a figure on a stand, which is anything
    /// above the stand. The stands themselves and the backdrops may lie under it.
    static std::vector<std::string> coveredIn(const Object& tree, bool whole = true) {
        const Box explanation = Rect::of(overlay().explainTF).worldBox();
        std::vector<std::string> covered;
        for (const auto& rect : tree.getAllInChildren<Rect>()) {
            const Object& object = rect->object();
            const auto text = object.get<Text>();
            const auto image = object.get<Image>();
            const std::string sprite = image ? std::string(image->sprite.name()) : "";
            const bool isRead =
                (text && !text->plainText().empty()) ||
                (image && (image->keepsAspect || sprite.starts_with("ui/digits/") || (whole && sprite == "ui/panel")));
            const bool isTapped = image && object.get<Control>();
            Box box = rect->worldBox();
            const bool isFigure = whole && sprite == "ui/stand";
            // The figure takes the place of the stand's own box, which is why the stand itself may
            // be covered. A stand from x 100 to 300 with its top at 400 gives a figure from 150 to
            // 250 and from 400 to 620.
            if (isFigure)
                box = {{box.min.x + box.size().x / 4, box.max.y},
                       {box.max.x - box.size().x / 4, box.max.y + figureHeight}};
            if ((isRead || isTapped || isFigure) && !box.within(explanation).isEmpty()) {
                // The path and corners go into the result so that a failed emptiness check prints
                // what is covered and where.
                covered.push_back(
                    concat(object.path(), " ", box.min.x, " ", box.min.y, " to ", box.max.x, " ", box.max.y));
            }
        }
        return covered;
    }
    /// The same on every screen under the overlay.
    static std::vector<std::string> coveredOnScreens(bool whole = true) {
        std::vector<std::string> covered;
        for (const Object* screen : overlay().object().parent()->children()) {
            // The overlay is a sibling of the screens and holds the explanation itself, so it
            // would report its own text if it were not left out.
            if (screen != &overlay().object())
                std::ranges::copy(coveredIn(*screen, whole), std::back_inserter(covered));
        }
        return covered;
    }

    [[nodiscard]] bool waitForHandOn(std::string_view name) {
        // There may be no target between stages, so it is tested before its name is read.
        return game.waitFor([name] { return overlay().target() && overlay().target()->name == name; }, 30);
    }
    /// The first fight of a chapter that is played for the first time.
    void startLesson(int chapterI) {
        // startGame takes the index of the last chapter passed, so chapter 0 starts from -1,
        // meaning none.
        startGame(chapterI - 1);
        data().saveGameTeachI = 2;
        // Only the skills before this chapter's are owned: chapter 2 starts with skills 0 and 1,
        // and skill 2 is left for the fight to grant.
        for (int i = 0; i < chapterI; ++i) data().saveIsSkills[i] = true;
        enterChapter(chapterI);
        beginFight();
    }
};

// Follows one fight through three stages, so each step relies on the one before: the attack must
// be done before the jump is taught, and the hero must be in the air for the double jump.
TEST_F(Tutorial, TheFirstChapterTeachesAttackJumpAndDoubleJump) {
    startGame(-1);
    enterChapter(0);
    game.key("Space");
    EXPECT_EQ(hero().curStateType, Player::StateType::Move) << "locked until it is taught";

    ASSERT_TRUE(waitForHandOn("RunAttack"));
    EXPECT_EQ(game.state().pauses, 1);
    EXPECT_EQ(game.controls().size(), 1U);
    game.key("J");
    EXPECT_EQ(game.state().pauses, 0);
    // After the key the stage is still open although its panel is hidden; it ends only when the
    // next trigger comes.
    EXPECT_TRUE(overlay().isTeaching && !overlay().isShown());

    {
        // The hidden stage has no count left to give back when the next trigger finishes it.
        const auto other = PauseHold::taken();
        // The hold taken here makes the count 1. If the hidden stage gave back a pause a second
        // time, the count would fall to 0 while someone else still needed it. The hold ends with
        // this block, before the jump is awaited.
        overlay().SetHideLastTeach();
        EXPECT_EQ(game.state().pauses, 1);
    }

    ASSERT_TRUE(waitForHandOn("RunJump"));
    game.key("Space");
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_FALSE(overlay().target()) << "the double jump is taught in the air";

    // It waits at the top of the jump, where the second one can still be made, for as long as it takes.
    ASSERT_TRUE(waitForHandOn("RunJump"));
    const double top = hero().position().y;
    EXPECT_GT(top, 2);
    game.seconds(5);
    EXPECT_EQ(game.state().pauses, 1);
    // Exact equality is meant: while paused the hero must not move at all, however long the player
    // waits.
    EXPECT_EQ(hero().position().y, top);
    game.key("Space");
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_FALSE(overlay().isTeaching);
    game.seconds(0.5);
    EXPECT_GT(hero().position().y, top + 2);
    EXPECT_EQ(data().saveGameTeachI, 1) << "taught before the last trigger";
}

TEST_F(Tutorial, AStageHoldsOnePauseAndPutsItsControlBackExactly) {
    startInFight();
    const Object& button = hud().skillBtn[0]->object();
    // The child count is kept along with the button's place, so anything left behind in the old
    // parent would show up even if the button itself returned correctly.
    const std::tuple home{button.parent(), button.siblingIndex(), button.position(), button.parent()->childCount()};

    overlay().SetStartTeach(TeachEnum::Skill0);
    // Starting the same lesson again, starting another, or advancing one that is not being taught
    // must change nothing: the target stays the first skill's button and one pause is held, not
    // three.
    overlay().SetStartTeach(TeachEnum::Skill0);
    overlay().SetStartTeach(TeachEnum::Pet);
    overlay().SetCheckAndNextTeach(TeachEnum::Pet);
    EXPECT_EQ(overlay().target(), &button);
    EXPECT_EQ(game.state().pauses, 1);

    // Stepping aside does not end the stage, so its pause stays held until the tap that finishes
    // it.
    overlay().stepAside();
    game.frames();
    EXPECT_EQ(game.state().pauses, 1);
    overlay().stepBack();
    game.tap("Skill0");
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_EQ(std::tuple(button.parent(), button.siblingIndex(), button.position(), button.parent()->childCount()),
              home);

    // With the stage finished, stepping back has nothing to bring up again, and the lesson started
    // next shows nothing in this fight either.
    overlay().stepBack();
    overlay().SetStartTeach(TeachEnum::WingExperience);
    EXPECT_FALSE(overlay().isTeaching || overlay().isShown());
}

TEST_F(Tutorial, EveryBattleLessonExplainsItselfClearOfTheCombo) {
    for (const int width : {720, 960, 1260}) {
        SCOPED_TRACE(width);
        game.options.width = width;
        startInFight();
        for (const TeachEnum lesson : {TeachEnum::Game, TeachEnum::Skill0, TeachEnum::Skill1, TeachEnum::Pet}) {
            // The combo display is shown by hand, parent and child, since no hits are landed here
            // and a hidden one could not reveal an overlap.
            hud().ComboObj->show();
            hud().ComboObjChild->show();
            overlay().SetStartTeach(lesson);
            game.seconds(0.5);
            EXPECT_THAT(coveredIn(*hud().ComboObj), testing::IsEmpty()) << static_cast<int>(lesson);
            // The lesson is ended by hand because a new one is not taken up while another is being
            // taught.
            overlay().end();
        }
        game.quit();
        // The folder is cleared after quitting, so the next width does not carry on with this
        // round's save folder.
        game.options.saveFolder.clear();
    }
}

TEST_F(Tutorial, EveryMenuLessonExplainsItselfClearOfWhatItDoesNotPointAt) {
    for (const int width : {720, 960, 1260}) {
        for (const int passed : {-1, 0}) {
            SCOPED_TRACE(testing::Message() << width << " wide, " << passed << " passed");
            game.options.width = width;
            game.options.prefs.set("IsSelectToggle", 1);
            startGame(passed);
            ASSERT_TRUE(game.waitForControl("Start.StartPanel::StartGame"));
            game.tap("Start.StartPanel::StartGame");
            // The lessons depend on progress: with nothing passed the hero is pointed out first,
            // while after one chapter the Go button follows Next. Both lists need the same length,
            // because the two arrays must have one type for the conditional.
            for (const char* lesson : passed < 0 ? std::array{"Tutorial/Hero0", "Tutorial/Next", "Tutorial/capBtn"}
                                                 : std::array{"Tutorial/Next", "Tutorial/Go", "Tutorial/capBtn"}) {
                ASSERT_TRUE(game.waitForControl(lesson));
                game.seconds(0.5);
                EXPECT_THAT(coveredOnScreens(), testing::IsEmpty()) << lesson;
                // The tap is what brings on the next lesson, so the names must stay in the order
                // in which the menus teach them.
                game.tap(lesson);
            }
            game.quit();
            game.options.saveFolder.clear();
        }
    }
}

// The key is pressed between the unlock notice and the lesson, so the lesson opens with the skill
// cooling down. A second press must still complete it, or the game would stay paused.
TEST_F(Tutorial, TheTaughtSkillAdvancesEvenIfItWasFiredJustBefore) {
    startLesson(0);
    ASSERT_TRUE(game.waitFor([] { return hud().SkillUnLockTF->isShown(); }));
    game.seconds(1.5);
    game.key("1");
    ASSERT_TRUE(waitForHandOn("Skill0"));
    EXPECT_GT(hud().skillIsInCD[0], 0);
    game.key("1");
    EXPECT_FALSE(overlay().isTeaching);
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(Tutorial, TheSecondChapterLocksTheFirstSkillUntilItHasTaughtTheSecond) {
    startLesson(1);
    // Skill 0 is already owned from startLesson, so its absence here comes from the lesson's lock
    // and not from the save.
    EXPECT_FALSE(game.findControl("Skill0") || game.findControl("Skill1"));
    ASSERT_TRUE(waitForHandOn("Skill1"));
    game.key("2");
    EXPECT_EQ(hero().curStateType, Player::StateType::Skill);
    EXPECT_TRUE(game.findControl("Skill0"));
    EXPECT_FALSE(game.findControl("Skill2"));
}

TEST_F(Tutorial, TheThirdChapterLocksEverySkillUntilThePetHasBeenTried) {
    startLesson(2);
    ASSERT_TRUE(waitForHandOn("PetSkill"));
    EXPECT_TRUE(data().saveIsSkills[2]);
    const auto isUsable = testing::Truly([](const Ref<Button>& button) { return button->interactable; });
    // Skill 2 is owned by now, yet none of the buttons can be used; the pet's key lifts the lock
    // from all of them at once.
    EXPECT_THAT(hud().skillBtn, testing::Each(testing::Not(isUsable)));
    game.key("K");
    EXPECT_GT(hud().petSkillInCd, 0);
    EXPECT_THAT(hud().skillBtn, testing::Each(isUsable));
}

TEST_F(Tutorial, ALessonIsSkippedWhenItsFightIsAlreadyOver) {
    startLesson(1);
    ASSERT_TRUE(game.waitFor([] { return hud().SkillUnLockTF->isShown(); }));
    // The fight is ended while the unlock notice is still showing. The skill must be granted all
    // the same, but without a lesson.
    switchGameMode(GameMode::Run);
    ASSERT_TRUE(game.waitFor([] { return bool(data().saveIsSkills[1]); }));
    EXPECT_FALSE(overlay().isTeaching);
}

TEST_F(Tutorial, ABattleTutorialEndsWithItsRunAndNoneStartsAfterIt) {
    startInFight();
    overlay().SetStartTeach(TeachEnum::Skill0);
    game.tap("Pause");
    game.tap("Quit");
    ASSERT_TRUE(game.waitFor([] { return !RunExit::isLeaving(); }));
    // The lesson had taken the button out to the overlay, so it must be back under the HUD once
    // the run has been left.
    EXPECT_TRUE(hud().skillBtn[0]->object().isUnder(hud().object()));
    // With no run left, a battle lesson must be refused; otherwise it would hold a pause in the
    // menus.
    overlay().SetStartTeach(TeachEnum::Game);
    EXPECT_FALSE(game.state().teaching);
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(Tutorial, AMenuTutorialShowsOnlyOverItsOwnScreenAndNeverReachesIntoARun) {
    game.options.prefs.set("IsSelectToggle", 1);
    startGame(0);
    ASSERT_TRUE(game.waitForControl("Start.StartPanel::StartGame"));
    game.tap("Start.StartPanel::StartGame");
    ASSERT_TRUE(waitForHandOn("Next"));

    game.tap("WeaponEntry");
    // Another screen now covers the one being taught, so the hand must be gone until the player
    // comes back.
    EXPECT_FALSE(game.findControl("Next") || overlay().target());
    game.tap("WeaponUpgrade/Header/Back");
    game.tap("Next");
    ASSERT_TRUE(waitForHandOn("Go"));

    // The chapter is entered while the hand still points at Go, so the open menu lesson has to end
    // by itself.
    game.chapter(1);
    EXPECT_FALSE(overlay().isTeaching);
}

}  // namespace
}  // namespace ember

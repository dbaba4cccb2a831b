// The HUD's layouts, the joystick, and the jump and attack buttons.
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/hud/SlideWidgets.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

/// A finger that is farther than this from the joystick's base does not carry the knob.
constexpr double knobReach = 169;
// Places in the tables that are by action.
constexpr int attackI = 0, jumpI = 1;

void jumpOrRunAttack(bool isJump) {
    if (Player::self) isJump ? Player::self->SetControlJump() : Player::self->SetControlRunAttack();
}

/// The run tutorial locks the running buttons until its first stage, and again from that until its second.
bool areRunButtonsLocked() {
    // A negative stage means locked, 0 is the first stage, and positive values leave the buttons
    // free.
    return Data::self->saveGameTeachI < 0;
}

void dismissFirstRunStage() {
    UiMgr::self->teachPanel->SetHideLastTeach();
    // Back to a negative stage, so further presses on the running buttons do nothing until the
    // stage is raised again.
    Data::self->saveGameTeachI = -1;
}

}  // namespace

// Derives the whole layout from the phase and the chapter. A Main fight without coin gain has
// movement, joystick and skills; a coin chapter's fight has the move buttons but no joystick or
// skills; an endless fight has skills but no movement; a run has none of them. JumpBtnMove is in
// view exactly when the joystick is not.
void GamePanel::SetChangeGamePanel(GameMode gameMode) {
    const Data& data = *Data::self;
    const bool isFight = gameMode == GameMode::RunAttack;
    const bool hasSkills = isFight && !data.isCoinGain;
    const bool canMove = isFight && data.curChapterMode != ChapterMode::AttackEndless;
    const bool hasJoystick = canMove && !data.isCoinGain;

    CtrlBtn->show();
    ComboObj->setActive(isFight);
    setMoveButtonsOn(canMove);
    CtrlBtn->get<JumpBtnMove>()->setInView(!hasJoystick);
    CtrlBtn->get<JoystickMove>()->setInView(hasJoystick);
    CtrlBtn->get<StickLeftMove>()->setInView(hasJoystick);
    CtrlBtn->get<StickRightMove>()->setInView(hasJoystick);
    CtrlBtn->get<AttackMove>()->setInView(hasJoystick);
    CtrlBtn->get<RunAttackMove>()->setInView(hasJoystick);
    CtrlBtn->get<SkillBtnMove>()->setInView(hasSkills);

    if (!hasSkills) return;
    if (data.curChapterMode == ChapterMode::Main) run(showRoleAppearEffect());
    // The exchange marks the pet button as revealed before its sequence starts, so later fights
    // with the mark still set do not reveal it again.
    if (!std::exchange(IsPetSkilllLight, true)) run(showPetSkillBtn());
}

void GamePanel::setMoveButtonsOn(bool isOn) {
    // Must precede the hiding: a button that vanishes under the finger may never report its
    // release, and isDown would stay set.
    if (!isOn && isDown) releaseMove();
    leftBtn->object().setActive(isOn);
    rightBtn->object().setActive(isOn);
}

void GamePanel::holdMove(bool isRightButton) {
    // The opposite button is switched off below, so one direction is held at a time; releaseMove
    // switches both on again.
    isDown = true;
    isRight = isRightButton;
    (isRightButton ? leftBtn : rightBtn)->interactable = false;
}

void GamePanel::releaseMove() {
    isDown = isRight = false;
    leftBtn->interactable = rightBtn->interactable = true;
    if (Player::self) Player::self->SetControlMove(false, false);
}

void GamePanel::steerHero() const {
    Player& hero = *Player::self;
    // During a run the hero is always sent to the right. In a fight the buttons steer, unless the
    // keyboard has control, whose input this call would overwrite each frame.
    if (Data::self->curGameMode == GameMode::Run) {
        hero.SetControlMove(true, true);
    } else if (!hero.isKeyBoardControl) {
        hero.SetControlMove(isDown, isRight);
    }
}

void GamePanel::moveKnob() const {
    // Starting from rest each frame lets the knob spring back when the button is released or the
    // finger is out of reach.
    Rect::of(joyStick).setAnchoredPosition(initJoystickV3);
    if (!isDown) return;
    // A key is a finger in the middle of its button.
    const Vec3 finger = Input::touches().empty() ? (isRight ? rightBtn : leftBtn)->position()
                                                 : Vec3(Ui::toCanvas(Input::touches().front().position), 0);
    // The reach applies on Android only, where the first touch may belong to another button; at
    // 170 units from the base the knob stays at rest.
    if (!Platform::isAndroid() || distance(finger, BtnBg->position()) <= knobReach) joyStick->setPosition(finger);
}

void GamePanel::SetRunJump() {
    if (areRunButtonsLocked()) return;
    // The button jumps in the right-hand layout and attacks in the left-hand one. SetRunAttack
    // passes the opposite, so the two never do the same thing.
    jumpOrRunAttack(!Data::self->saveIsLeftHand);
    if (Data::self->saveGameTeachI == 0) {
        dismissFirstRunStage();
    } else {
        UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::Game);
    }
}

void GamePanel::SetRunAttack() {
    if (areRunButtonsLocked()) return;
    jumpOrRunAttack(Data::self->saveIsLeftHand);
    if (Data::self->saveGameTeachI == 0) dismissFirstRunStage();
}

void GamePanel::SetAttack() {
    if (Player::self) Data::self->saveIsLeftHand ? Player::self->SetControlJump() : Player::self->SetControlAttack();
}

void GamePanel::setBtnLeft() {
    Data::self->saveIsLeftHand = !Data::self->saveIsLeftHand;
    Data::self->SetSaveData();
    showHandLayout();
}

void GamePanel::showHandLayout() const {
    const bool isLeftHand = Data::self->saveIsLeftHand;
    btnSwitchIma[0]->setActive(!isLeftHand);
    btnSwitchIma[1]->setActive(isLeftHand);

    // Gives a group of buttons the icon, key and badge of one action. The tables must hold attack
    // at 0 and jump at 1.
    const auto assign = [this](const Table<ActionButton>& buttons, int actionI) {
        for (const ActionButton& each : buttons) {
            each.icon->sprite = AttackOrJumpIma[actionI];
            each.button->keys = {attackOrJumpKey[actionI]};
            for (int i = 0; i < each.keyBadges.count(); ++i) each.keyBadges[i]->setActive(i == actionI);
        }
    };
    // Has to agree with SetRunJump, SetRunAttack and SetAttack, which read the same flag at each
    // press. In the left-hand layout Run shows attack and Attack shows jump.
    assign(Run, isLeftHand ? attackI : jumpI);
    assign(Attack, isLeftHand ? jumpI : attackI);
}

}  // namespace ember

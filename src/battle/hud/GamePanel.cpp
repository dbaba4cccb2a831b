// The HUD's opening and closing, and what it displays each frame.
#include "battle/hud/GamePanel.h"

#include "battle/hero/Player.h"
#include "battle/hud/AttackModeProgress.h"
#include "battle/hud/RoleAppearPanel.h"
#include "battle/hud/SlideWidgets.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/modes/PlayerRunProgress.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/tools/MyExtendScript.h"
#include "core/ui/UiSound.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

constexpr int packHeroI = 2;

void refreshCounter(Text& label, int& shown, int count) {
    // The exchange stores the new count and returns the old one, so the text is rebuilt only on a
    // change. The stored counts start at 0, so a first count of 0 leaves the label as it was.
    if (std::exchange(shown, count) != count) MyExtendScript::SetText(label, count);
}

}  // namespace

REGISTER_COMPONENT(GamePanel)
REGISTER_COMPONENT(RoleAppearPanel)

void GamePanel::onCreate() {
    Self = this;
    showHandLayout();
    // The resting place has to be read before moveKnob first runs, because that puts the knob back
    // here each frame.
    initJoystickV3 = Rect::of(joyStick).anchoredPosition();
    initSkillImaV3 = SkillIma->position();
    boxAni = Box->get<Animator>();
    refreshCounters();
}

void GamePanel::onOpen() {
    const Data& data = *Data::self;
    const ChapterMode mode = data.curChapterMode;
    TimeScaleTool::SetNormalTimeScale(1);
    holdPage(LogUiPos::GamePanel);
    UiSound::battleMusic();
    // Otherwise resumeVoice could take a voice line of the previous run for one still in progress.
    speakRapTm = 0;
    UiMgr::self->teachPanel->end();  // one of the menus, which the player has walked away from

    // Has to come before the mode's opening sequence is started below, since it hides the very
    // banners that sequence shows.
    clearBanners();
    playerRunProgress->object().setActive(mode == ChapterMode::Main);
    attackModeProgress->hide();
    curHpIma->fillAmount = 1;
    SetHead(data.curPlayerI);
    StopBtn->interactable = true;
    buyPlayer2Btn->object().setActive(mode != ChapterMode::Main && data.savePlayers[packHeroI].level < 1);
    shopBtn->setActive(isShopOpen());
    resetSkills();
    SetChangeGamePanel(data.curGameMode);

    if (mode == ChapterMode::Main) run(StartMainChapter());
    if (mode == ChapterMode::AttackEndless) StartAttack();
}

void GamePanel::onClose() {
    // Nothing that this run began may reach into what follows it.
    if (UiMgr::self->teachPanel) UiMgr::self->teachPanel->end();
    purchasePause_.release();
    isPauseAsked_ = false;
    // The HUD may close during the slow motion of SetShowKillBoss, so normal speed is restored
    // here too.
    TimeScaleTool::SetNormalTimeScale(1);
    restoreMusic();
    stopPanel->hide();

    playerRunProgress->hide();
    // Also releases a move button that is still held, so that the hero does not keep its
    // direction.
    setMoveButtonsOn(false);
    CtrlBtn->get<SkillBtnMove>()->hideThisTF();
    CtrlBtn->hide();
    petSkillEffect->hide();
}

void GamePanel::onFrame() {
    const Ref<Player> hero = Player::self;
    // The steps below rely on this check: steerHero, for one, uses Player::self without testing
    // it.
    if (!hero) return;
    refreshCombo();
    steerHero();
    refreshCounters();
    // The casts keep the fraction: 50 of 200 fills the bar to 0.25, where whole numbers would
    // divide to 0.
    curHpIma->fillAmount = static_cast<float>(hero->curHp) / static_cast<float>(hero->maxHp);
    defenCDTmImage->fillAmount = hero->curShieldBuffTime / hero->shieldBuffTime;
    stepSound();
    moveKnob();
    stepCooldowns();
    stepPetButton();
    enableSkillButtons();
}

void GamePanel::SetHead(int playerI) {
    headIma->sprite = dialogueHeroIma->sprite = headSprites[playerI];
    for (int i = 0; i < skillCount; ++i) skillIcons[i]->sprite = skillImaSprite[playerI][i];
}

void GamePanel::SetShowProgress(bool isRunProgress) {
    playerRunProgress->object().setActive(isRunProgress);
    attackModeProgress->object().setActive(!isRunProgress);
}

void GamePanel::setShowBossHp(float bossHpMultiple) {
    // The old value tells a first showing from an update, so the run's progress bar is hidden
    // once, when the boss bar appears. Hiding the boss bar does not bring it back.
    const bool wasShown = std::exchange(isBossHpShow, bossHpMultiple > 0);
    BossHP->setActive(isBossHpShow);
    if (!isBossHpShow) return;
    if (!wasShown) playerRunProgress->hide();
    bossHpIma->fillAmount = bossHpMultiple;
}

void GamePanel::refreshCombo() {
    if (Data::self->curComboNum == Combo) return;
    Combo = Data::self->curComboNum;
    ComboObjChild->setActive(Combo > 0);
    // A combo that falls to 0 only hides the display; the digits are redrawn and the animation
    // replayed for positive counts alone.
    if (Combo <= 0) return;
    UiMgr::self->SetImageNumber(Combo, ComboNumImage, UiMgr::NumSpriteEnum::Red);
    ComboNumObj->get<Animator>()->replay();
}

void GamePanel::refreshCounters() {
    const Data& data = *Data::self;
    refreshCounter(*GoldText, CoinShow, data.saveCoin);
    refreshCounter(*JewelText, DiamondShow, data.saveDiamond);
    refreshCounter(*defenCntTxt, ShieldNumShow, data.saveShieldNum);
}

void GamePanel::stepSound() {
    if (bgRefreshPlay > 0) {
        bgRefreshPlay -= TimeMgr::deltaTime();
    } else {
        // Reached in each frame without a running countdown; the flag inside restoreMusic makes
        // the repeats harmless.
        restoreMusic();
    }
    if (speakRapTm > 0) speakRapTm -= TimeMgr::deltaTime();
}

void GamePanel::restoreMusic() {
    // The exchange stands first so that the flag is cleared even when the player has music
    // switched off.
    if (std::exchange(bgAudioPuase, false) && Data::self->saveIsMusic) Data::self->SetBgAudioVolume(1);
}

}  // namespace ember

#pragma once

#include <string>

#include "core/state/Modes.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"

namespace ember {

class Animator;
class AttackModeProgress;
class Button;
class Control;
class Image;
class PlayerRunProgress;
class RoleAppearPanel;
class Text;

/// The battle HUD. Its sources are split by topic: opening and the frame step, controls, skills, banners, dialogues,
/// and the pause sheet with the purchases.
class GamePanel : public Panel {
public:
    static inline Ref<GamePanel> Self;

    static constexpr int skillCount = 4;
    /// The button of the skill that is bought for each hero.
    static constexpr int awakeningI = 3;

    struct SkillAudioWithPlayer {
        Table<AudioClip> skillAC;  // by button
        SCENE_FIELDS(skillAC)
    };
    /// A button that attacks in one hand layout and jumps in the other.
    struct ActionButton {
        Ref<Control> button;
        Ref<Image> icon;
        Table<Ref<Object>> keyBadges;  // attack, jump
        SCENE_FIELDS(button, icon, keyBadges)
    };

    // The controls.
    Ref<Object> CtrlBtn;  // carries the slide widgets
    Ref<Control> leftBtn, rightBtn;
    Ref<Object> joyStick, BtnBg;      // the knob and its base
    Table<ActionButton> Run, Attack;  // those that jump, and those that attack, in the right-hand layout
    Table<Sprite> AttackOrJumpIma;
    Table<std::string> attackOrJumpKey;
    Table<Ref<Object>> btnSwitchIma;  // the marks of the right-hand and of the left-hand layout
    Ref<Button> StopBtn, buyPlayer2Btn;
    Ref<Object> stopPanel, shopBtn;

    // Skills, the pet and the shield.
    Table<Ref<Button>> skillBtn;
    Table<Ref<Image>> skillIcons, skillCDTmImage;
    Table<Table<Sprite>> skillImaSprite;  // by hero and button
    Table<SkillAudioWithPlayer> skillAudioWithPlayers;
    float minSkillCD = 0.1F;
    Ref<Object> buySkill4Effect, SkillUnLockTF;
    Ref<Image> SkillIma;  // flies from the unlock display to its button
    Ref<Button> petSkillBtn;
    Ref<Image> petIcon, petSkillCDTmImage, defenCDTmImage;
    Table<Sprite> petImaSprite;
    Ref<Object> petSkillEffect, petMaskTF;

    // What it displays.
    Ref<Image> curHpIma, headIma, bossHpIma, beAttack;
    Table<Sprite> headSprites;
    Ref<Text> GoldText, JewelText, defenCntTxt;
    Ref<Object> ComboObj, ComboObjChild, ComboNumObj, BossHP;
    Table<Ref<Image>> ComboNumImage;
    Ref<PlayerRunProgress> playerRunProgress;
    Ref<AttackModeProgress> attackModeProgress;

    // Banners, the award and dialogues.
    Ref<Object> setStartRunIma, setStartAttackIma, BossComeTF, CarnegeTF, vipReliveIma, GoNextTF;
    float Xmove = 960;  // how far off the middle `GoNextTF` waits
    Ref<RoleAppearPanel> roleAppearPanel;
    Ref<Object> BoxAward, Box;
    Ref<Text> BoxAwardText;
    AudioClip startAttackAudioClip, boxAwardAudioClip;
    Table<AudioClip> startGameAudioClip;  // by hero
    Ref<Object> DialogueTF;
    Ref<Text> dialogueText;
    Table<Ref<Object>> dialogheHeadIma;
    Ref<Image> dialogueHeroIma;

    SCENE_FIELDS(CtrlBtn, leftBtn, rightBtn, joyStick, BtnBg, Run, Attack, AttackOrJumpIma, attackOrJumpKey,
                 btnSwitchIma, StopBtn, buyPlayer2Btn, stopPanel, shopBtn, skillBtn, skillIcons, skillCDTmImage,
                 skillImaSprite, skillAudioWithPlayers, minSkillCD, buySkill4Effect, SkillUnLockTF, SkillIma,
                 petSkillBtn, petIcon, petSkillCDTmImage, defenCDTmImage, petImaSprite, petSkillEffect, petMaskTF,
                 curHpIma, headIma, bossHpIma, beAttack, headSprites, GoldText, JewelText, defenCntTxt, ComboObj,
                 ComboObjChild, ComboNumObj, BossHP, ComboNumImage, playerRunProgress, attackModeProgress,
                 setStartRunIma, setStartAttackIma, BossComeTF, CarnegeTF, vipReliveIma, GoNextTF, Xmove,
                 roleAppearPanel, BoxAward, Box, BoxAwardText, startAttackAudioClip, boxAwardAudioClip,
                 startGameAudioClip, DialogueTF, dialogueText, dialogheHeadIma, dialogueHeroIma)

    bool isDown = false;       // a move button is held
    bool isRight = false;      // and it is the right one
    Table<float> skillIsInCD;  // seconds left, by button
    float petSkillInCd = 0;

    void onCreate() override;
    void onFrame() override;
    void onAfterFrame() override;

    // For the mode controllers.
    void SetChangeGamePanel(GameMode gameMode);
    /// The banner that opens a fight; in the first three chapters a skill is unlocked after it.
    void StartAttack();
    /// The run's progress bar, or else the wave counter.
    void SetShowProgress(bool isRunProgress);
    void showCarnege();
    void SetShowBossCome();
    /// The award after a fight. The hero has no control, and the pause button is off, until it is over.
    void showGoNext();
    /// Pauses for the chapter's dialogue if the chapter has never been passed; otherwise it is over in a frame.
    Running setPlayerDialogue(UiMgr::DialogueEnum diaEnum);

    // For the hero and the bosses.
    /// Everything that pictures the hero: both portraits and the skill icons.
    void SetHead(int playerI);
    /// Takes the cooldowns from the current hero.
    void SetSkillCD();
    void reSetSkillCd();
    void setBeAttack();
    void SetVipRelive();
    /// 0 or less hides the bar.
    void setShowBossHp(float bossHpMultiple);
    void SetShowKillBoss();

    void LeftDown() { holdMove(false); }
    void RightDown() { holdMove(true); }
    void LeftUp() { releaseMove(); }
    void RightUp() { releaseMove(); }
    void SetRunJump();
    void SetRunAttack();
    void SetAttack();
    void setBtnLeft();
    void SetSkill0();
    void SetSkill1();
    void SetSkill2();
    void SetSkill3();
    void setPetSkill();
    void skillBtnEnableTest();
    void showPetMask(bool isShow) { petMaskTF->setActive(isShow); }
    void stopGame();
    void continueGame();
    void reStartGame();
    void exitGame();
    void setDefense();
    void buyPet(int i);
    void SetBuyPlayer2();
    void goShop();
    SCENE_HANDLERS(LeftDown, RightDown, LeftUp, RightUp, SetRunJump, SetRunAttack, SetAttack, setBtnLeft, SetSkill0,
                   SetSkill1, SetSkill2, SetSkill3, setPetSkill, skillBtnEnableTest, showPetMask, stopGame,
                   continueGame, reStartGame, exitGame, setDefense, buyPet, SetBuyPlayer2, goShop)

private:
    // Opening and the frame step.
    void onOpen() override;
    void onClose() override;
    void refreshCombo();
    void refreshCounters();
    void stepSound();
    void restoreMusic();

    // Controls.
    void setMoveButtonsOn(bool isOn);
    void holdMove(bool isRightButton);
    void releaseMove();
    void steerHero() const;
    void moveKnob() const;
    void showHandLayout() const;

    // Skills and the pet.
    void resetSkills();
    void resetFirstClickPetFlag();
    bool mayFire(int buttonI) const;
    void fire(int buttonI);
    void Skill4BuyedControl();
    void stepCooldowns();
    void stepPetButton();
    void enableSkillButtons() const;
    Sequence showPetSkillBtn();
    Sequence unlockSkill();

    // Banners and dialogues.
    void clearBanners();
    Sequence StartMainChapter();
    void SetBeginRun();
    Sequence hideRunIma();
    Sequence hideAttackIma();
    Sequence showRoleAppearEffect();
    Sequence showCarnegeTF();
    Sequence showAward();
    Sequence openAwardBox();
    Sequence hideDialogue(UiMgr::DialogueEnum diaEnum);
    Sequence typeLine(std::string line);
    void showSpeaker(int headI) const;
    void resumeVoice() const;

    // The pause sheet and purchases.
    /// Unless the run is decided, or the hero has no pause yet.
    void openPauseSheet();
    void closePauseSheet();
    static bool isShopOpen();
    void consumeCallBack();
    void buyShield();
    void buyPetBack(int i);
    /// Asks the store, and holds the run paused until the store answers or has kept it paused long enough. The HUD's
    /// payment band says what the purchase waits for. `deliver` gives the goods and lets go of the pause.
    void payAndAwait(int payPoint, const Action& deliver);
    Sequence awaitPayment();

    Table<float> _skillCD;
    Vec3 initJoystickV3, initSkillImaV3;
    Ref<Animator> boxAni;
    int Combo = 0, CoinShow = 0, DiamondShow = 0, ShieldNumShow = 0;  // as last drawn
    double bgRefreshPlay = 0;                                         // seconds until the music comes back up
    double speakRapTm = 0;                                            // seconds left of the voice line
    bool bgAudioPuase = false;                                        // the music is lowered under a skill's sound
    bool IsPetSkilllLight = false;                                    // the pet button was revealed in this run
    bool isFirstClickPet = false;
    bool showBeAttack = false;
    bool isBossHpShow = false;
    bool isPauseAsked_ = false;  // by the pause button, and granted once the step has fought
    Running dialogue_;
    PauseHold purchasePause_;
    int purchase_ = 0;  // the request of the last purchase
    Running purchaseWait_;
};

}  // namespace ember

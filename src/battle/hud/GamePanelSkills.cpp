// The HUD's skill and pet buttons: cooldowns, and how the first three chapters hand them out.
#include <algorithm>

#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "battle/hud/BattleLog.h"
#include "battle/hud/GamePanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/logs/Logment.h"
#include "store/offers/RecommdItem.h"
#include "store/offers/Skill4BuyItem.h"

namespace ember {
namespace {

using TeachEnum = TeachPanel::TeachEnum;

/// Chapters 0 to 2 each unlock the skill of their own number, and the last of them brings the pet.
constexpr int petChapterI = 2;
constexpr float musicVolumeUnderSkill = 0.5F;
constexpr double petRevealSeconds = 5, firstPetRevealSeconds = 4.5;
constexpr double unlockDisplaySeconds = 1, iconFlightSeconds = 0.7;

// True only until chapter 2 has been passed; a replay of it is no lesson.
bool isPetLesson() {
    return Data::self->curChapterI == petChapterI && Data::self->savePassChapterI < petChapterI;
}

bool isInLesson() {
    return UiMgr::self->teachPanel->isTeaching && Data::self->curChapterI <= petChapterI;
}

// No hero counts as busy, so code that has got past this check may use Player::self.
bool isHeroBusy() {
    const Ref<Player> hero = Player::self;
    return !hero || hero->curStateType == Player::StateType::Skill ||
           hero->curStateType == Player::StateType::AttackStart;
}

// Ownership is kept per hero: the answer can change with curPlayerI.
bool ownsAwakening() {
    return Data::self->isSkill4Buyed(Data::self->curPlayerI);
}

/// A lesson pauses until its button is tapped, so it is skipped if the fight has ended and taken the button away.
void teachButton(const Button& button, TeachEnum lesson) {
    if (button.isShown() && Data::self->curGameMode == GameMode::RunAttack) {
        UiMgr::self->teachPanel->SetStartTeach(lesson);
    }
}

/// Whether or not the tap did anything: what refused it cannot wear off while the lesson pauses the game.
void finishLesson(TeachEnum lesson) {
    UiMgr::self->teachPanel->SetCheckAndNextTeach(lesson);
}

// Stops at exactly zero, so that neither the `> 0` tests nor the fill amounts meet a negative
// rest.
void countDown(float& secondsLeft) {
    secondsLeft = std::max(0.0F, secondsLeft - static_cast<float>(TimeMgr::deltaTime()));
}

}  // namespace

void GamePanel::resetSkills() {
    const Data& data = *Data::self;
    SetSkillCD();
    // The awakening button starts out usable even if it is not owned, since a tap on it then leads
    // to the offer.
    for (int i = 0; i < skillCount; ++i) skillBtn[i]->interactable = i == awakeningI || data.saveIsSkills[i];
    // The last sprite stands for having no pet; the others are in pet order.
    petIcon->sprite = data.curPetI < 0 ? petImaSprite.back() : petImaSprite[data.curPetI];
    petSkillInCd = 0;
    IsPetSkilllLight = false;
    resetFirstClickPetFlag();
}

// Between the two cases, as in chapter 0 with nothing passed, the flag keeps its value.
void GamePanel::resetFirstClickPetFlag() {
    if (isPetLesson()) isFirstClickPet = false;
    if (Data::self->savePassChapterI >= petChapterI) isFirstClickPet = true;
}

void GamePanel::SetSkillCD() {
    _skillCD.clear();
    // Read from the current hero's skills, so this must run again when curPlayerI changes.
    // stepCooldowns divides by these values, which is why each is raised to at least minSkillCD.
    for (const Player::Skill& skill : Data::self->players[Data::self->curPlayerI]->skills) {
        _skillCD.push_back(std::max(skill.cd, minSkillCD));
    }
    reSetSkillCd();
}

// Makes each skill ready at once, and gives skillIsInCD the same length as _skillCD, which the
// code that indexes both relies on.
void GamePanel::reSetSkillCd() {
    skillIsInCD.assign(_skillCD.size(), 0);
}

// Refuses while the skill cools down, while the hero is busy or missing, and in the pet lesson
// until the pet button has been tapped.
bool GamePanel::mayFire(int buttonI) const {
    if (skillIsInCD[buttonI] > 0 || isHeroBusy() || (isPetLesson() && !isFirstClickPet)) return false;
    // During a lesson only the newest of the two taught skills works.
    const Table<bool>& isUnlocked = Data::self->saveIsSkills;
    // The newest skill is the one whose successor is still locked. With skills 0 and 1 unlocked
    // and 2 locked, button 1 passes and button 0 does not. A button without a successor in the
    // table is refused during a lesson.
    return !isInLesson() || (isUnlocked.has(buttonI + 1) && !isUnlocked[buttonI + 1]);
}

// Expects mayFire to have agreed: it uses Player::self unchecked and restarts the cooldown
// whatever is left of it.
void GamePanel::fire(int buttonI) {
    const Data& data = *Data::self;
    // The awakening button's index is not the hero's number for that skill, so it is translated
    // here; the other buttons use their own.
    Player::self->SetControlSkill(buttonI == awakeningI ? Player::fourthSkillI : buttonI);
    skillIsInCD[buttonI] = _skillCD[buttonI];
    skillCDTmImage[buttonI]->fillAmount = 1;

    const AudioClip sound = skillAudioWithPlayers[data.curPlayerI].skillAC[buttonI];
    data.SetPlayEffectAC(sound);
    // The length of the skill's sound is noted together with bgAudioPuase, even when the music is
    // off and its volume is left alone.
    bgRefreshPlay = Audio::length(sound);
    if (data.saveIsMusic) data.SetBgAudioVolume(musicVolumeUnderSkill);
    bgAudioPuase = true;
}

void GamePanel::SetSkill0() {
    if (mayFire(0)) fire(0);
    finishLesson(TeachEnum::Skill0);
}

void GamePanel::SetSkill1() {
    if (mayFire(1)) fire(1);
    finishLesson(TeachEnum::Skill1);
}

void GamePanel::SetSkill2() {
    if (mayFire(2)) fire(2);
}

// Without ownership the tap opens the offer and spends no cooldown. The offer is held back by the
// same conditions as the skill itself.
void GamePanel::SetSkill3() {
    if (!mayFire(awakeningI)) return;
    ownsAwakening() ? Skill4BuyedControl() : UiMgr::self->skill4BuyItemPanel->showSkill4RecommdItem();
}

void GamePanel::Skill4BuyedControl() {
    fire(awakeningI);
    // A coin gain that is already on is not started again; the skill itself has been fired by
    // then.
    if (Data::self->isCoinGain) return;
    // Indexed by hero, so curPlayerI must be 0, 1 or 2. A further hero needs an entry here.
    const Table<void (Player::*)()> gainBuffs{&Player::SetPlayer0GainBuff, &Player::SetPlayer1GainBuff,
                                              &Player::SetPlayer2GainBuff};
    (*Player::self.*gainBuffs[Data::self->curPlayerI])();
}

void GamePanel::setPetSkill() {
    finishLesson(TeachEnum::Pet);
    if (isHeroBusy()) return;
    petSkillEffect->hide();
    // Lifts the pet lesson's ban on the skills, in mayFire as well as in enableSkillButtons. A tap
    // while the hero is busy returns before this and leaves the ban in place.
    isFirstClickPet = true;

    const Data& data = *Data::self;
    if (data.curPetI < 0) {
        logPageStep(BattleLog::modeName(), "宠物推荐购买页面");
        // Without a pet the button advertises the last one in the table.
        UiMgr::self->recommdItemPanel->showRecommdItem(data.savePetLevels.count() - 1);
    } else if (petSkillInCd <= 0 && Pet::self) {
        petSkillInCd = Pet::self->skill.cd;
        data.SetPlaySpeakAC(UiMgr::self->petAudioClip[data.curPetI]);
        Pet::self->SetSkill();
    }
}

// Switches the buttons' enabled state, apart from the `interactable` flag that the unlocking rules
// set, so neither overwrites the other. Needs a living Player::self object.
void GamePanel::skillBtnEnableTest() {
    const bool isFree = Player::self->curStateType != Player::StateType::Skill;
    for (const Ref<Button>& button : skillBtn) button->setEnabled(isFree);
    petSkillBtn->setEnabled(isFree);
}

void GamePanel::stepCooldowns() {
    for (int i = 0; i < skillCount; ++i) {
        countDown(skillIsInCD[i]);
        // The fill is the share still to wait: 3 of 12 seconds left give 0.25. A button that is
        // not interactable is covered fully, though its cooldown goes on running.
        skillCDTmImage[i]->fillAmount = skillBtn[i]->interactable ? skillIsInCD[i] / _skillCD[i] : 1;
    }
}

void GamePanel::stepPetButton() {
    const Data& data = *Data::self;
    // Until chapter 1 has been passed, the button is left as it is.
    if (data.savePassChapterI < petChapterI - 1) return;
    petSkillBtn->object().setActive(data.curChapterMode == ChapterMode::AttackEndless ||
                                    data.curGameMode == GameMode::RunAttack);
    if (data.curPetI < 0) return;
    // A pet may be bought in the middle of a run.
    petIcon->sprite = petImaSprite[data.curPetI];
    countDown(petSkillInCd);
    // The full cover also hides the cooldown while showPetSkillBtn still holds the button back.
    if (Pet::self) petSkillCDTmImage->fillAmount = petSkillBtn->interactable ? petSkillInCd / Pet::self->skill.cd : 1;
}

// Later rules overrule earlier ones.
void GamePanel::enableSkillButtons() const {
    const Data& data = *Data::self;
    buySkill4Effect->setActive(!ownsAwakening());
    // An awakening that is not owned keeps its state here, so that its offer stays within reach.
    if (ownsAwakening()) skillBtn[awakeningI]->interactable = !isInLesson();

    if (data.curChapterI == 0 && data.savePassChapterI < 0) skillBtn[1]->interactable = false;
    // In chapter 1 the first button rests until skill 1 is unlocked, and comes back by itself once
    // unlockSkill has set the flag.
    skillBtn[0]->interactable = data.curChapterI != 1 || data.saveIsSkills[1];
    if (data.curChapterI == petChapterI && !data.saveIsSkills[2]) {
        skillBtn[0]->interactable = skillBtn[1]->interactable = false;
    }
    if (isPetLesson()) {
        // Overrides all the rules above: until the pet button is tapped no skill button works, and
        // afterwards each of them does.
        for (const Ref<Button>& button : skillBtn) button->interactable = isFirstClickPet;
    }
}

// Shows the pet button covered and locked, then frees it after 5 seconds, or 4.5 in the pet
// lesson.
Sequence GamePanel::showPetSkillBtn() {
    petSkillBtn->object().setActive(Data::self->savePassChapterI >= petChapterI - 1);
    petSkillCDTmImage->fillAmount = 1;
    petSkillBtn->interactable = false;
    co_await seconds(isPetLesson() ? firstPetRevealSeconds : petRevealSeconds);

    petSkillCDTmImage->fillAmount = 0;
    petSkillEffect->show();
    petSkillBtn->interactable = true;
    if (isPetLesson()) teachButton(*petSkillBtn, TeachEnum::Pet);
}

Sequence GamePanel::unlockSkill() {
    Data& data = *Data::self;
    const int skillI = data.curChapterI;
    // Chapters beyond the skill table have nothing to unlock.
    if (!data.saveIsSkills.has(skillI)) co_return;
    if (skillI == 1) co_await seconds(unlockDisplaySeconds);
    // A skill that is already unlocked gets no second showing.
    if (data.saveIsSkills[skillI]) co_return;

    SkillIma->sprite = skillImaSprite[data.curPlayerI][skillI];
    // The last flight left the icon at a button, so it is put back before it is shown.
    SkillIma->object().setPosition(initSkillImaV3);
    SkillUnLockTF->show();
    co_await seconds(unlockDisplaySeconds);
    Tween::move(SkillIma->object(), skillBtn[skillI]->position(), iconFlightSeconds);
    co_await seconds(iconFlightSeconds);

    SkillUnLockTF->hide();
    // Set only after the icon has landed, 1 + 0.7 seconds after it appeared. If the sequence is
    // stopped earlier, the skill stays locked and the next call shows the unlock again.
    data.saveIsSkills[skillI] = true;
    skillBtn[skillI]->interactable = true;
    // Skill 2 has no lesson of its own; the pet's is started by showPetSkillBtn.
    if (skillI < petChapterI) teachButton(*skillBtn[skillI], skillI == 0 ? TeachEnum::Skill0 : TeachEnum::Skill1);
}

}  // namespace ember

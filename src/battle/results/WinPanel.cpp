/*
 * Rates a won run by the health the hero has left, records it, and plays the result as a timed
 * sequence. Opening does the rating and saving at once, then starts the sequence, which reveals
 * the parts and stars and picks an ending by the kind of chapter. After a boss the ending is
 * handed to the chest, which calls back for the pack offer and buttons when it is done. Leaving
 * goes through `RunExit`, which receives the closing of this screen as a callback.
 */
#include "battle/results/WinPanel.h"

#include <algorithm>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMove.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/heroes/BeStrong.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/gifts/DeadGiftBoxDataManager.h"
#include "store/gifts/DoubleGiftBoxManager.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

constexpr int firstAwardShields = 2;
constexpr int maxRivalGain = 3;
constexpr double beatSeconds = 0.3, secondsBeforeBox = 1;

/// Null in the pure-attack mode.
const ChapterMgr::Chapter* wonChapter() {
    const Table<ChapterMgr::Chapter>& chapters = ChapterMgr::self->mainChapters;
    return chapters.has(Data::self->curChapterI) ? &chapters[Data::self->curChapterI] : nullptr;
}

int hpPercent() {
    const Player& hero = *Player::self;
    // The hero can be at or below zero when the boss falls too, so the share is floored at 0.
    return std::max(0, toInt(100.0 * hero.curHp / hero.maxHp));
}

// Counts the thresholds from the first one reached to the end of the list, so they must be sorted
// from high to low. With 80, 50 and 20, a hero at 60 percent first meets 50, at index 1, and gets
// 3 - 1 = 2 stars; at 10 percent none is met and the result is 0.
int starsFor(const ChapterMgr::Chapter& chapter, int percent) {
    const Table<float>& thresholds = chapter.missionWithHpMultiples;  // the hardest first
    const auto reached = std::ranges::find_if(thresholds, [percent](double least) { return percent >= least; });
    return static_cast<int>(thresholds.end() - reached);
}

void closeReviveGiftBox() {
    if (const auto gifts = DeadGiftBoxDataManager::Instances()) gifts->deadGiftBoxUI->hide();
}

}  // namespace

REGISTER_COMPONENT_AS(WinPanel, "WinPanel.WinPanel")

void WinPanel::onOpen() {
    UiMgr& ui = *UiMgr::self;
    const Data& data = *Data::self;
    DoubleGiftBoxManager::Instance().TryShow(GiftPushPageId::Discount);
    ui.isFromWinPanel = true;
    Input::setMultiTouch(false);
    ui.gamePanel->hide();
    closeReviveGiftBox();  // the hero may have fallen together with the boss

    const int percent = hpPercent();
    starsNum = wonChapter() ? starsFor(*wonChapter(), percent) : 0;
    // Needs `starsNum` from the line above, and runs before the show so that quitting halfway does
    // not lose the win.
    record();

    // Only the display is raised to 1; the stars were rated with the true percentage, which may be
    // 0.
    ui.SetImageNumber(std::max(percent, 1), lastHp, UiMgr::NumSpriteEnum::White);
    ui.SetImageNumber(data.curMaxComboNum, Combo, UiMgr::NumSpriteEnum::White);
    win->show();
    run(showResult());
    data.SetPlayEffectAC(ui.gameWinAudioClip);
    data.bgAS->stop();
    holdPage(LogUiPos::Win);
    showInterstitial(Interstitial::Victory);
}

void WinPanel::onClose() {
    UiMgr::self->isFromWinPanel = false;
    Input::setMultiTouch(true);
    // Hides what the sequence revealed, so that the next win starts from a bare screen.
    for (const Ref<Object>& part : {box, successEffect, leftWing, rightWing, BG, FontRTF}) part->hide();
    for (const Ref<Object>& star : lightSatrs) star->hide();
    goNextBtn->hide();
    beStrongBrn->hide();
}

void WinPanel::record() const {
    Data& data = *Data::self;
    // A coin chapter is no step of the campaign and sends no result; what it paid is saved all the same.
    if (!data.isInVipCoin && data.saveMissions.has(data.curChapterI)) {
        // Chapter 0 counts as a first clear only while the saved index is still negative. Since
        // the index moves up here, a replay does not pay the first award again.
        if (data.savePassChapterI < data.curChapterI) recordFirstClear();
        int& bestStars = data.saveMissions[data.curChapterI];
        // A weaker replay keeps the earlier, better rating.
        bestStars = std::max(bestStars, starsNum);
        data.SetDeathLog();
    }
    data.SetSaveData();
}

void WinPanel::recordFirstClear() const {
    Data& data = *Data::self;
    data.saveIsShowNewChapter = true;
    data.savePassChapterI = data.curChapterI;
    if (data.curChapterI == 0) {
        data.addCoins(firstAwardCoin);
        data.addDiamonds(firstAwardDiamond);
        data.addShields(firstAwardShields);
    }
    // Each score gets a draw of its own, added with saturation so that it cannot wrap around.
    for (int& score : data.saveAIAttackEndlessConvertWaveNums) {
        score = saturatingAdd(score, Random::range(0, maxRivalGain + 1));
    }
}

// The parts appear after 0.3 seconds and the title after 0.6; the stars start at 0.9. Three stars
// at the default interval of 0.1 end at about 1.2, when the follow-up is chosen.
Sequence WinPanel::showResult() {
    co_await seconds(beatSeconds);
    for (const Ref<Object>& part : {successEffect, leftWing, rightWing, BG}) part->show();
    co_await seconds(beatSeconds);
    FontRTF->show();
    co_await seconds(beatSeconds);
    co_await showStars();
    co_await followUp();
}

Sequence WinPanel::showStars() {
    for (int showStarNum = 0; showStarNum < starsNum; ++showStarNum) {
        // The scene must supply at least as many star objects as a chapter has thresholds.
        lightSatrs[showStarNum]->show();
        if (CameraMove::self) CameraMove::self->shakeScreen();
        Data::self->SetPlayEffectAC(starBomb);
        co_await seconds(intervalTime);
    }
}

Sequence WinPanel::followUp() {
    const Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    if (!wonChapter()) {
        goNextBtn->show();
    } else if (wonChapter()->isBoss) {
        // No button is shown in this branch: the chest brings up the offer and the buttons itself
        // when its animation ends.
        co_await seconds(secondsBeforeBox);
        win->hide();
        box->show();
    } else if (data.saveIsShowNewChapter && data.savePassChapterI <= 1) {
        // A newcomer is spared the random offer, and shown the store once.
        if (data.savePassChapterI == 1 && data.savePlayers[1].level <= 0 && ui.isShowBannerPlayer1) {
            ui.isFromWinPanel = true;
            ui.shopPanel->SetShowShop();
        }
        goNextBtn->show();
    } else {
        SetShowPackPenel();
    }
}

void WinPanel::SetShowPackPenel() {
    UiMgr::self->isFromWinPanel = true;
    UiMgr::self->SetRandomShowPackPanel();
    goNextBtn->show();
    // Chapters count from 0, so this button first appears once the third one has been cleared.
    beStrongBrn->object().setActive(Data::self->savePassChapterI > 1);
}

void WinPanel::goBackCapter() {
    RunExit::returnToMenus([this] { hide(); }, [this] { showFirstAward(); });
    UiSound::confirm();
}

void WinPanel::showFirstAward() const {
    // Only displays the award; `recordFirstClear` has already paid it. The flag and index together
    // limit it to a player whose furthest clear is the first chapter.
    if (Data::self->savePassChapterI != 0 || !Data::self->saveIsShowNewChapter) return;
    UiMgr::self->achievePanel->showRewards({{achieveType::Coin, firstAwardCoin},
                                            {achieveType::Diamond, firstAwardDiamond},
                                            {achieveType::Shield, firstAwardShields}});
}

Running WinPanel::GoBossCapter() {
    UiSound::confirm();
    return RunExit::leave([this] { hide(); });
}

void WinPanel::beStrong() {
    UiMgr::self->beStrongPanel->show();
    UiSound::click();
    logPageStep("胜利界面", "升级界面", "升级");
}

void WinPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::Victory);
}

}  // namespace ember

// The pause sheet, and the two ways out of a run that it offers.
#include <utility>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/UiSound.h"
#include "engine/audio/AudioSource.h"
#include "services/channels/ChannelBridge.h"
#include "services/logs/StepLoggerManager.h"

namespace ember {

// A touch comes before the step's fighting, which may win the run. The pause that it asks for is granted after the
// fighting, so that a run won in the same step refuses it, as every later step does.
void GamePanel::stopGame() {
    isPauseAsked_ = true;
}

void GamePanel::onAfterFrame() {
    if (std::exchange(isPauseAsked_, false)) openPauseSheet();
}

void GamePanel::openPauseSheet() {
    const Data& data = *Data::self;
    const bool isHeroDead = Player::self && Player::self->curStateType == Player::StateType::Dead;
    if (!data.saveIsSkills[0] || isHeroDead || data.isGameWin || RunExit::isLeaving()) return;
    stopPanel->show();
    holdPause();
    data.bgAS->pause();
    data.speakAS->stop();
    BaiDuSDKMgr::self->SetGamePause();
}

void GamePanel::closePauseSheet() {
    UiSound::click();
    stopPanel->hide();
    releasePause();
}

void GamePanel::continueGame() {
    closePauseSheet();
    Data::self->bgAS->resume();
    resumeVoice();
}

void GamePanel::reStartGame() {
    closePauseSheet();
    RunExit::restart();
}

void GamePanel::exitGame() {
    closePauseSheet();
    if (Data::self->curChapterMode == ChapterMode::InfiniteFight) Data::self->curGameMode = GameMode::Run;
    RunExit::returnToMenus();
    StepLoggerManager::Instance()->SendStep(StepLoggerManager::runLeft);
}

}  // namespace ember

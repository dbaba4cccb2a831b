// What the HUD announces: banners, the hero's cut-in, the hit flash and the award after a fight.
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/hud/RoleAppearPanel.h"
#include "core/camera/CameraMove.h"
#include "core/camera/CameraRigs.h"
#include "core/state/Data.h"
#include "core/tools/MyExtendScript.h"
#include "core/tools/Tool.h"
#include "core/tweens/PanelMove.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace ember {
namespace {

constexpr double bannerSeconds = 1, bossWarningSeconds = 1.5, killStreakSeconds = 0.9;
constexpr double secondsBeforeRunBanner = 4, secondsBeforeUnlock = 1;
constexpr double cutInLeadSeconds = 1, cutInSilenceSeconds = 3;
constexpr double flashSeconds = 0.2;  // each way
constexpr double slowMotionScale = 0.03, slowMotionSeconds = 0.06;
constexpr double boxShutSeconds = 1, boxOpenSeconds = 2.5;
constexpr double goNextSlideSeconds = 0.5, goNextStaySeconds = 1.5;
constexpr const char* coinRain = "CoinDrop";

// The banner is taken by value because the coroutine outlives the call; a reference could dangle
// by the time it is hidden.
Sequence showFor(Ref<Object> banner, double duration) {
    banner->show();
    co_await seconds(duration);
    banner->hide();
}

int drawAwardCoins() {
    constexpr int smallAwardPercent = 70;
    // A draw of 69 gives the small award of 50 to 100 coins, a draw of 70 the larger one of 100 to
    // 150.
    return Random::range(0, 100) < smallAwardPercent ? Random::range(50, 100) : Random::range(100, 150);
}

}  // namespace

// The last run may have been left with any of them half way through.
void GamePanel::clearBanners() {
    for (const Ref<Object>& banner : {setStartRunIma, setStartAttackIma, BossComeTF, CarnegeTF, vipReliveIma,
                                      SkillUnLockTF, DialogueTF, BoxAward, BoxAward->findChild(coinRain)}) {
        banner->hide();
    }
    roleAppearPanel->hide();
    setShowBossHp(0);
    // Tweens are killed before the positions and the alpha are reset, or a running one would
    // overwrite them in its next step.
    for (const Ref<Object>& moving : {GoNextTF, Ref(SkillIma->object()), Ref(beAttack->object())}) {
        Tween::killAll(moving);
    }
    GoNextTF->setLocalPosition({-Xmove, 0, 0});
    beAttack->color.a = 0;
    // The killed fade can no longer be relied on to clear this flag, and while it is set
    // setBeAttack ignores hits.
    showBeAttack = false;
}

Sequence GamePanel::StartMainChapter() {
    co_await setPlayerDialogue(UiMgr::DialogueEnum::StartDia);
    SetBeginRun();
}

void GamePanel::SetBeginRun() {
    run(hideRunIma());
}

Sequence GamePanel::hideRunIma() {
    if (const int heroI = Data::self->curPlayerI; startGameAudioClip.has(heroI)) {
        Data::self->SetPlaySpeakAC(startGameAudioClip[heroI]);
        // The voice line's length starts a countdown that stepSound runs down and that resumeVoice
        // reads after the cut-in.
        speakRapTm = Audio::length(startGameAudioClip[heroI]);
    }
    co_await seconds(secondsBeforeRunBanner);
    if (CameraMove::self) CameraMove::self->shakeScreen();
    co_await showFor(setStartRunIma, bannerSeconds);
}

void GamePanel::StartAttack() {
    run(hideAttackIma());
}

Sequence GamePanel::hideAttackIma() {
    Data::self->SetPlayEffectAC(startAttackAudioClip);
    CameraRigs::shake();
    co_await showFor(setStartAttackIma, bannerSeconds);
    // With the banner's own second, the skill unlock begins about 2 seconds after the fight opens.
    co_await seconds(secondsBeforeUnlock);
    co_await unlockSkill();
}

Sequence GamePanel::showRoleAppearEffect() {
    const Data& data = *Data::self;
    const Table<Ref<Object>>& roles = roleAppearPanel->Roles;
    for (int i = 0; i < roles.count(); ++i) roles[i]->setActive(i == data.curPlayerI);
    roleAppearPanel->show();
    co_await seconds(cutInLeadSeconds);

    data.bgAS->pause();
    // The music is paused and later resumed, but the voice is stopped; whether it plays again is
    // decided from its countdown, which goes on during the silence.
    data.speakAS->stop();
    co_await seconds(cutInSilenceSeconds);

    roleAppearPanel->hide();
    data.bgAS->resume();
    resumeVoice();
}

void GamePanel::resumeVoice() const {
    // A line with 5 seconds left when the cut-in stopped it still has about 2 after the 3 silent
    // ones and is played; one with 2 seconds left is dropped.
    if (speakRapTm > 0) Data::self->speakAS->play();
}

void GamePanel::SetShowBossCome() {
    run(showFor(BossComeTF, bossWarningSeconds));
}

void GamePanel::SetVipRelive() {
    run(showFor(vipReliveIma, bannerSeconds));
}

void GamePanel::showCarnege() {
    run(showCarnegeTF());
}

Sequence GamePanel::showCarnegeTF() {
    CarnegeTF->show();
    co_await seconds(killStreakSeconds);
    CarnegeTF->get<PanelMove>()->hideThisTF();
}

void GamePanel::SetShowKillBoss() {
    if (!isShown()) return;  // nothing would end it
    TimeScaleTool::SetNormalTimeScale(slowMotionScale);
    Tool::SetCoroutine(*this, [] { TimeScaleTool::SetNormalTimeScale(1); }, slowMotionSeconds);
}

void GamePanel::setBeAttack() {
    // Hits during a flash are ignored: the flag falls only after both fades, 0.2 seconds up and
    // 0.2 down.
    if (std::exchange(showBeAttack, true)) return;
    UiTween::fade(beAttack, 1, flashSeconds).onComplete([this] {
        UiTween::fade(beAttack, 0, flashSeconds).onComplete([this] { showBeAttack = false; });
    });
}

void GamePanel::showGoNext() {
    // Needs a hero at the time of the call. Control is taken at once, before the award's first
    // wait.
    Player::self->curIsDisControl = true;
    StopBtn->interactable = false;
    run(showAward());
}

Sequence GamePanel::showAward() {
    // A coin chapter gets neither the box nor the slide to the middle.
    if (!Data::self->isCoinGain) {
        co_await openAwardBox();
        Tween::moveLocalX(GoNextTF, 0, goNextSlideSeconds).ease(Ease::InCubic);
    }
    // The slide above is not awaited, so this wait includes it: half a second of movement, then
    // one second at rest.
    co_await seconds(goNextStaySeconds);
    Tween::moveLocalX(GoNextTF, Xmove, goNextSlideSeconds).onComplete([this] {
        // Having left on the right, the banner returns to its waiting place on the left, ready to
        // slide in the same way next time.
        GoNextTF->setLocalPosition({-Xmove, 0, 0});
    });
    co_await seconds(goNextSlideSeconds);

    // A coin chapter gives control back by itself.
    if (Player::self) Player::self->curIsDisControl = Data::self->isCoinGain;
    StopBtn->interactable = true;
}

Sequence GamePanel::openAwardBox() {
    const int coins = drawAwardCoins();
    Data::self->addCoins(coins);
    // The coins are added and saved before the box is shown, so closing the HUD during the
    // animation does not lose them.
    Data::self->SetSaveData();
    MyExtendScript::SetText(*BoxAwardText, coins);
    BoxAward->show();
    co_await seconds(boxShutSeconds);

    boxAni->setTrigger("1");
    Data::self->SetPlayEffectAC(boxAwardAudioClip);
    // The box stays open as long as the coins fall, and is gone 3.5 seconds after it appeared.
    co_await showFor(BoxAward->findChild(coinRain), boxOpenSeconds);
    BoxAward->hide();
}

}  // namespace ember

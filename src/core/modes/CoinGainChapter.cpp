#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/FlySection.h"
#include "core/modes/ModeSwitch.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"

namespace ember {

/// The fly section of a coin chapter, in which the hero only runs and jumps.
class CoinGainChapter : public FlySection {
public:
    Ref<Object> goldWing;  // the gateway, hidden when the hero takes it
    Ref<Object> startHoleEffect, endPosHoleEffect;
    Ref<Object> startFocusPoint, endFocusPoint;
    SCENE_FIELDS_AFTER(FlySection, goldWing, startHoleEffect, endPosHoleEffect, startFocusPoint, endFocusPoint)

private:
    static constexpr double secondsBeforeBanner = 1.3, bannerSeconds = 0.7;
    static constexpr double portalSeconds = 1, secondsBeforeTidying = 0.5;

    Staging staging() const override {
        return {.rightDown = -2.5,
                .rightMiddle = -2,
                .rightUp = 0,
                .topRight = 2.5,
                .leftUp = 0,
                .topRightStack = -1,
                .showsBoss = false};
    }
    Sequence StartSetAttackMode() override;
    Sequence StartEnd() override;
};
REGISTER_COMPONENT(CoinGainChapter)

Sequence CoinGainChapter::StartSetAttackMode() {
    const Ref<GamePanel> hud = UiMgr::self->gamePanel;
    goldWing->hide();
    startHoleEffect->show();
    Data::self->isCoinGain = true;
    takeOverCamera().cutTo(startFocusPoint);
    liftHero();
    Player::self->curIsDisControl = true;
    co_await seconds(secondsBeforeBanner);
    hud->showCarnege();
    co_await seconds(bannerSeconds);

    // The fight's layout, which in a coin chapter is the jump button alone, over the rules of running.
    Data::self->curGameMode = GameMode::Run;
    hud->SetChangeGamePanel(GameMode::RunAttack);
    co_await beginFight();
}

Sequence CoinGainChapter::StartEnd() {
    endPosHoleEffect->show();
    CameraMgr::self->cutTo(endFocusPoint);
    co_await seconds(portalSeconds);

    switchGameMode(GameMode::Run);
    putHeroBack();
    handBackCamera();
    co_await seconds(secondsBeforeTidying);

    removeFlyScene();
    Data::self->isCoinGain = false;
    Data::self->curAttackModeEnemyBionts.clear();
    Data::self->curAttackModeEnemyNum = 0;
}

}  // namespace ember

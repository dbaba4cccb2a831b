/*
 * Holds the steps that fly sections in a level share, for subclasses to put together in their own
 * start and end sequences. The trigger starts the first sequence, beginFight lets the waves come,
 * and a cleared table starts the second. putHeroBack needs the follow rig, so it has to run before
 * handBackCamera, which may destroy it.
 */
#include "core/modes/FlySection.h"

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/camera/CameraMove.h"
#include "core/modes/ModeSwitch.h"
#include "core/ui/UiMgr.h"
#include "engine/physics/Collider.h"

namespace ember {
namespace {

constexpr double secondsBeforeFirstWave = 2;

}  // namespace

void FlySection::onTriggerEnter(Collider& other) {
    const Ref<Collider> trigger = get<Collider>();
    if (!isHeroInPlay(other) || !trigger->isEnabled()) return;
    // Switched off before the sequence starts, so a further contact cannot start it twice.
    trigger->setEnabled(false);
    run(StartSetAttackMode());
}

CameraMgr& FlySection::takeOverCamera() {
    if (CameraMove::self) CameraMove::self->hide();
    return CameraMgr::showOrCreate();
}

void FlySection::handBackCamera() {
    // Without a side camera to return to, the follow rig has to stay.
    if (!CameraMove::self) return;
    CameraMgr::self->object().destroy();
    CameraMove::self->show();
    CameraMove::self->SetMoveToLookTarget();
}

Sequence FlySection::beginFight() {
    CameraMgr::self->cutTo(Player::self->object());
    Player::self->curIsDisControl = false;
    setHeroSpeed();
    UiMgr::self->gamePanel->StartAttack();
    co_await seconds(secondsBeforeFirstWave);
    isCanSpawnEnemy = true;
}

void FlySection::putHeroBack() const {
    Player& hero = *Player::self;
    hero.object().setPosition(endPointTF->position());
    hero.curMoveSpeed = hero.moveSpeed;
    CameraMgr::self->cutTo(hero.object());
}

void FlySection::onTableCleared() {
    // Otherwise the wave step would find the table cleared again on the next frame and start a
    // second ending.
    isCanSpawnEnemy = false;
    run(StartEnd());
}

}  // namespace ember

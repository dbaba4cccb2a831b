/*
 * Sends an invisible point along the path once the hero is near, and drops coins where it is as
 * the cooldown allows. When the point arrives it is destroyed and the trail hides itself.
 */
#include "core/paths/CoinSpawnPath.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/time/TimeMgr.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT_AS(CoinSpawnPath, "QZ.GuideLine.CoinSpawnPath")

void CoinSpawnPath::onFrame() {
    if (pathPointTFs.count() < 2 || !isHeroNear()) return;
    if (!movePointTF) {
        setOut();
    } else if (curCoinSpawnTime <= TimeMgr::time()) {
        Combat::spawn(CoinObj, movePointTF->position());
        // Counted from this frame, so a slow frame delays later coins instead of dropping several
        // at once.
        curCoinSpawnTime = TimeMgr::time() + CoinSpawnCd;
    }
}

bool CoinSpawnPath::isHeroNear() const {
    constexpr double lead = 50;
    // A first point at z 120 sets the trail off when the hero reaches z 70.
    return Player::self && pathPointTFs.front()->position().z <= Player::self->position().z + lead;
}

void CoinSpawnPath::setOut() {
    movePointTF = makeMovePoint(Vec3::zero);
    SetPathMove(movePointTF, 0).onComplete([trail = Ref(this)] {
        std::exchange(trail->movePointTF, nullptr)->destroy();
        trail->hide();
    });
}

}  // namespace ember

/*
 * Damages the bodies around its parent body at a fixed interval. Creation finds that body and the
 * layer to strike, enabling works out the attack, and the frame step waits for a due time.
 */
#include "battle/body/RangeAttackSkill.h"

#include "battle/body/Biont.h"
#include "battle/body/Combat.h"
#include "core/camera/CameraRigs.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/tools/Tool.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(RangeAttackSkill)

void RangeAttackSkill::onCreate() {
    parentBiont = object().getInParents<Biont>();
    attackTargetLayerMask = selfType == SelfType::Enemy ? Data::self->playerLayerMask : Data::self->enemyLayerMask;
}

void RangeAttackSkill::onEnable() {
    attack = selfType == SelfType::Enemy ? Combat::enemyAttack(attackBase, attackAddWithLevel)
                                         : Combat::heroAttack(attackBase, attackAddWithLevel, weaponAttackMultiple);
}

void RangeAttackSkill::onFrame() {
    // The due time starts at 0 and outlives hiding: the first strike comes at once, but a quick
    // hide and show does not bring the next one forward.
    if (TimeMgr::time() < curAttackCdTime) return;
    curAttackCdTime = TimeMgr::time() + attackCd;
    for (const auto& body : Combat::bodiesWithin(parentBiont->position(), attackRadius, attackTargetLayerMask)) {
        body->SetReceiveAttack(Tool::GetAddRandom(attack), Vec3::zero);
        Data::self->SetPlayEffectAC(hitAC);
        CameraRigs::shake();
    }
}

}  // namespace ember

/*
 * Scales a hit, shows it at the part and passes it to the boss, which holds the health.
 */
#include "battle/bosses/BossPart.h"

#include "battle/bosses/Boss0B.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(BossPart)

void BossPart::SetReceiveAttack(int attack, const Vec3& force, bool isCrit) {
    if (!boss0B || boss0B->isDead) return;
    // Scaled only here; doing it in the boss as well would apply the multiple twice.
    const int damage = boss0B->scaledDamage(attack);
    Combat::showDamage(damage, isCrit, position());
    Combat::spawnAll(HurtEffectObjs, position());
    hurtSkinEffectTF.start();
    // A killing hit retires the listed parts before this returns.
    boss0B->SetReceiveAttack(damage, force, isCrit);
}

void BossPart::retire() {
    isDead = true;
    roster_.leave();
}

void BossPart::onFrame() {
    refreshBodyCenter();
    hurtSkinEffectTF.step();
}

}  // namespace ember

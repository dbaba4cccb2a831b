/*
 * Gives the hero who touches it one effect, plays its sound and destroys itself. The effect is
 * chosen by propEnum and goes to the hero, except for the bomb, which strikes enemies and hazards
 * around the prop instead.
 */
#include "battle/pickups/Prop.h"

#include "battle/body/Combat.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Player.h"
#include "battle/pickups/SceneProp.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr float healedShare = 0.35F;

}  // namespace

REGISTER_COMPONENT(Prop)

void Prop::onTriggerEnter(Collider& other) {
    const auto hero = Combat::heroOf(other);
    if (!hero) return;
    applyTo(*hero);
    Data::self->SetPlayEffectAC(effectAC);
    object().destroy();
}

void Prop::applyTo(Player& hero) {
    switch (propEnum) {
        case PropEnum::Shield: hero.SetShieldBuff(); break;
        case PropEnum::Bomb: explode(); break;
        case PropEnum::ChangeCoin: hero.SetConvertCoinBuff(); break;
        case PropEnum::Hp: hero.SetRecoverHp(healedShare); break;
        case PropEnum::Magnet: hero.SetMagnetBuff(); break;
    }
}

void Prop::explode() {
    for (const auto& body : Combat::bodiesWithin(position(), effectRadius, Data::self->enemyLayerMask)) {
        // The layer mask alone does not decide: a body without an Enemy component is spared.
        if (!body->get<Enemy>()) continue;
        // Spawned before the hit, while the body is still where it stood.
        Combat::spawn(effectObj, body->position());
        body->SetReceiveAttack(Biont::killAttack, Vec3::zero);
    }
    // Hazards are found as triggers by their tag, and are removed through SetDead instead of being
    // dealt damage.
    for (const auto& found : Combat::triggersWithin(position(), effectRadius, SceneProp::tag)) {
        const auto hazard = found->get<SceneProp>();
        if (!hazard) continue;
        Combat::spawn(effectObj, hazard->position());
        hazard->SetDead();
    }
}

}  // namespace ember

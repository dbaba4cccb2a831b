#include "battle/bosses/Boss0B.h"

#include "battle/bosses/BossPart.h"
#include "battle/skills/PlayerSkill.h"
#include "core/state/Data.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr float firstMoveWait = 3;
constexpr double sinkDepth = 20;
constexpr double sinkSeconds = 4;

}  // namespace

REGISTER_COMPONENT(Boss0B)

void Boss0B::SetInit() {
    BossPhase::SetInit();
    isBoss = true;
    SetUiBossHP();
    curSkillCD = nextSkillCd();
    curMoveSelectCD = firstMoveWait;
}

void Boss0B::stepPhase() {
    // Unlike the first phase it acts before it counts down, and counts in every state: it goes on choosing moves as it
    // sinks.
    SetCheckAnimState();
    countDown();
}

void Boss0B::SetReceiveAttack(int attack, const Vec3& /*force*/, bool /*isCrit*/) {
    if (curHp <= 0) return;
    loseHp(attack);
    if (curHp > 0) return;

    die();
    retireParts();
    Tween::moveLocalY(object(), object().localPosition().y - sinkDepth, sinkSeconds);
    winBattle(position(), Sweep::Tagged);
}

void Boss0B::retireParts() {
    const auto targets = Data::self->curAttackModeEnemyBionts;  // the parts take themselves off the list
    for (const auto& target : targets) {
        if (auto* part = dynamic_cast<BossPart*>(target.get()); part && part->boss0B == this) part->retire();
    }
}

}  // namespace ember

/*
 * Runs the first phase on a timer. Set-up schedules `handOver`, which ends this phase and shows
 * the next; `depart` later leaves the body behind as a still object.
 */
#include "battle/bosses/Boss0A.h"

#include "battle/skills/PlayerSkill.h"
#include "core/tools/Tool.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr float firstSkillWait = 6;
constexpr Vec3 turnedAside{0, 90, 0};
constexpr double turnSeconds = 0.5;

}  // namespace

REGISTER_COMPONENT(Boss0A)

void Boss0A::SetInit() {
    BossPhase::SetInit();
    curSkillCD = firstSkillWait;
    Tool::SetCoroutine(*this, [this] { handOver(); }, deadTime);
}

void Boss0A::stepPhase() {
    // The state step goes on after death, while the cooldowns stop.
    if (!isDead) countDown();
    SetCheckAnimState();
}

void Boss0A::handOver() {
    die();
    Tween::rotate(object(), turnedAside, turnSeconds);
    // Moved before it is shown, so the next phase appears where this one stands.
    Tool::SetPositionZ(*nextPartTF, position().z);
    nextPartTF->show();
}

void Boss0A::depart() {
    // A quick hero may have brought the second phase down already.
    if (intoPartTF) object().setParent(intoPartTF);
    setEnabled(false);
}

}  // namespace ember

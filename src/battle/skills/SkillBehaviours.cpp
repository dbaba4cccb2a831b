// Small components that ride on a skill's objects. Only scene data names them.
#include "battle/enemies/NormalEnemy.h"
#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Pulls the normal enemies along the lane toward its object.
class AdsorbSkill : public Component {
public:
    void onFrame() override {
        const Vec3 forward = object().forward();
        const bool isAlongLane = nearlyEqual(forward, Vec3::forward) || nearlyEqual(forward, -Vec3::forward);
        // The pull is not scaled by time, so it would pile up during a pause.
        if (!isAlongLane || TimeMgr::deltaTime() == 0) return;

        for (const auto& body : Data::self->curAttackModeEnemyBionts) {
            if (!body || !body->get<NormalEnemy>()) continue;
            const double dz = body->position().z - position().z;
            if (std::abs(dz) < caughtWithin) return;
            if (dz >= restsAheadWithin && dz < reach) body->myRigidbody->addVelocity({0, 0, -pull});
            if (dz < 0 && dz >= -reach) body->myRigidbody->addVelocity({0, 0, pull});
        }
    }

private:
    static constexpr double caughtWithin = 0.5;
    static constexpr double restsAheadWithin = 3;
    static constexpr double reach = 20;
    static constexpr double pull = 0.3;  // velocity added in each step
};

/// Recycles its object once the hero has left `myTF` behind.
class SkillVanish : public Component {
public:
    Ref<Object> myTF;
    SCENE_FIELDS(myTF)

    void onFrame() override {
        if (Player::self && Player::self->position().z - myTF->position().z > leftBehindAt) {
            Pool::SetRecycleOrDestroy(object());
        }
    }

private:
    static constexpr double leftBehindAt = 10;
};

/// Tells looping bullets that hero 2's fourth skill is out, and that it has gone once its object is put away.
class Player2Skill4ReleaseFlag : public Component {
public:
    void onCreate() override { Data::self->isPlayer2Skill4Release = true; }
    void onEnable() override { Data::self->isPlayer2Skill4Release = false; }
    void onFrame() override { Data::self->isPlayer2Skill4Release = true; }
    void onDisable() override { Data::self->isPlayer2Skill4Release = false; }
};

REGISTER_COMPONENT(AdsorbSkill)
REGISTER_COMPONENT(SkillVanish)
REGISTER_COMPONENT(Player2Skill4ReleaseFlag)

}  // namespace ember

/*
 * Finds bodies with sphere queries, works out attack values, and puts effects and damage numbers
 * into the world. Nothing is remembered between calls. Layers, pools and levels are read from
 * `Data::self`, which must exist before the functions that use it run. A search for bodies that
 * finds none gives a null reference or an empty table.
 */
#include "battle/body/Combat.h"

#include "battle/body/UINumber.h"
#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

namespace ember::Combat {
namespace {

constexpr int largestShownDamage = 9998;
constexpr double groundSearchDepth = 5;

}  // namespace

Table<Ref<Biont>> bodiesWithin(const Vec3& center, double radius, LayerMask layers) {
    Table<Ref<Biont>> bodies;
    for (const auto& collider : Physics::overlapSphere(center, radius, layers)) {
        if (const auto body = collider->get<Biont>()) bodies.push_back(body);
    }
    return bodies;
}

Ref<Player> heroInFront(const Biont& attacker, const Vec3& center, double radius) {
    for (const auto& collider : Physics::overlapSphere(center, radius, Data::self->playerLayerMask)) {
        // The first faced hero in the query's order wins; one behind the attacker is passed over.
        if (const auto hero = collider->get<Player>(); hero && attacker.isFacing(hero->position())) return hero;
    }
    return nullptr;
}

Ref<Player> heroOf(const Collider& collider) {
    return collider.layer() == Data::self->playerLayer ? collider.get<Player>() : nullptr;
}

Table<Ref<Object>> triggersWithin(const Vec3& center, double radius, std::string_view tag) {
    Table<Ref<Object>> found;
    for (const auto& collider : Physics::overlapSphere(center, radius, Data::self->triggerLayerMask)) {
        if (collider->tag() == tag) found.emplace_back(collider->object());
    }
    return found;
}

int enemyAttack(int attackBase, int attackAddWithLevel) {
    // Base 10 with 3 a level gives 22 at enemy level 4.
    return attackBase + attackAddWithLevel * Data::self->curEnemyLevelI();
}

int heroAttack(int attackBase, int attackAddWithLevel, float weaponAttackMultiple) {
    // Without a hero the weapon adds nothing. Base 10, 2 a level at level 5 and half of a weapon
    // attack of 30 make 10 + 10 + 15 = 35.
    const int weaponAttack = Player::self ? Player::self->curWeaponAttack : 0;
    return attackBase + attackAddWithLevel * Data::self->curSavePlayer().level +
           toInt(weaponAttackMultiple * static_cast<float>(weaponAttack));
}

Ref<Object> spawn(const Template& what, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    return what ? Data::self->objectPool->SetSpawn(what, position, rotation, parent) : nullptr;
}

void spawnAll(const Table<Template>& what, const Vec3& position, const Quat& rotation) {
    for (const auto& each : what) spawn(each, position, rotation);
}

void showAfresh(const Table<Ref<Object>>& effects) {
    for (const auto& effect : effects) {
        effect->hide();
        effect->show();
    }
}

void setShown(const Ref<Object>& optional, bool isShown) {
    if (optional) optional->setActive(isShown);
}

void showDamage(int amount, bool isCrit, const Vec3& position) {
    if (amount > largestShownDamage) return;
    const Data& data = *Data::self;
    const auto number = data.uiPool->SetSpawn(isCrit ? data.uiCritHurtNumObj : data.uiHurtNumObj, position);
    // Both number templates must carry a `UINumber` for this call.
    number->get<UINumber>()->SetImaNum(amount);
}

Vec3 groundBelow(const Vec3& point) {
    const auto ground = Physics::raycast(point, Vec3::down, groundSearchDepth, Data::self->sceneLayerMask);
    return ground ? ground->point : point;
}

Vec3 scatter(const Vec3& radii) {
    // A radius of zero or less keeps its axis at exactly 0.
    const auto within = [](double radius) { return radius > 0 ? Random::between(-radius, radius) : 0; };
    return {within(radii.x), within(radii.y), within(radii.z)};
}

bool countDown(float& secondsLeft) {
    // A timer that has run out is left as it is and gives false, so true comes once a run: 0.05
    // with frames of 0.02 goes to 0.03, 0.01 and then -0.01, where the result is true.
    if (secondsLeft <= 0) return false;
    secondsLeft -= static_cast<float>(TimeMgr::deltaTime());
    return secondsLeft <= 0;
}

}  // namespace ember::Combat

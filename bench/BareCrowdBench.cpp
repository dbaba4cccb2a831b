// The crowd directly on Bullet: the yardstick for the engine's own step.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Crowd.h"
#include "engine/physics/BulletMath.h"

namespace ember {
namespace {

// Each group is a single bit, because Bullet pairs two objects only if each one's group is in the
// other's mask. An enemy (4) and a pickup with mask hero | query (18) share no bit, so that pair
// is dropped before any contact is worked out.
enum Group { ground = 1, hero = 2, enemy = 4, pickup = 8, query = 16 };

btTransform at(const Vec3& position) {
    return btTransform(btQuaternion::getIdentity(), toBullet(position));
}

// The probe is never added to the world, so this callback carries the filter for it. Bullet calls
// addSingleResult for each contact point and ignores what it returns, so `count` is of points
// rather than of pickups.
struct OverlapCounter : btCollisionWorld::ContactResultCallback {
    int count = 0;

    OverlapCounter() {
        m_collisionFilterGroup = query;
        m_collisionFilterMask = pickup;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        ++count;
        return 0;
    }
};

class BareCrowd {
public:
    explicit BareCrowd(int enemies) {
        world_.setGravity({0, -40, 0});
        // Bullet then refreshes the bounds of active objects only, which spares it the sleeping
        // ground and pickups. In return, a sleeping object that is moved by hand needs
        // updateSingleAabb, as in step().
        world_.setForceUpdateAllAabbs(false);
        for (int i = 0; i < Crowd::groundCount; ++i) {
            world_.addCollisionObject(&addFixed(groundShape_, Crowd::groundAt(i)), ground, hero | enemy | query);
        }
        // Walker 0 is the hero and comes on top of the enemies, so 30 enemies make 31 bodies.
        for (int i = 0; i <= enemies; ++i) {
            btRigidBody& walker = walkers_.emplace_back(1, nullptr, &walkerShape_);
            walker.setWorldTransform(at(Crowd::spot(i, enemies)));
            walker.setLinearFactor({0, 1, 1});
            walker.setAngularFactor(0);
            // A body at rest would otherwise fall asleep and drop out of the simulation, making
            // later steps cheaper than the first ones.
            walker.setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(&walker, i == 0 ? hero : enemy, i == 0 ? ground | pickup : ground);
        }
        const int pickups = Crowd::pickupsFor(enemies);
        for (int i = 0; i < pickups; ++i) {
            btCollisionObject& sphere = addFixed(pickupShape_, Crowd::spot(i, pickups));
            sphere.setCollisionFlags(sphere.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world_.addCollisionObject(&sphere, pickup, hero | query);
            if (Crowd::isMovingPickup(i)) movingPickups_.push_back(&sphere);
        }
        probe_.setCollisionShape(&queryShape_);
    }

    void step() {
        // With zero substeps Bullet advances once by exactly the time given, instead of saving it
        // up for fixed steps of its own.
        world_.stepSimulation(Crowd::stepSeconds, 0);
        // At speed 7 this is about 0.117 a step, so 120 steps go 14 units one way, well within the
        // margin of 30 at either end.
        const btVector3 pace(0, 0, Crowd::paceSpeed(steps_++) * Crowd::stepSeconds);
        for (btRigidBody& walker : walkers_) {
            walker.translate(pace);
            castGroundRay(walker.getWorldTransform().getOrigin());
        }
        for (btCollisionObject* sphere : movingPickups_) {
            sphere->getWorldTransform().getOrigin() += pace;
            world_.updateSingleAabb(sphere);
        }
        for (int i = 0; i < Crowd::queryCount; ++i) {
            OverlapCounter overlaps;
            probe_.setWorldTransform(at(Crowd::spot(i, Crowd::queryCount)));
            world_.contactTest(&probe_, overlaps);
            benchmark::DoNotOptimize(overlaps.count);
        }
    }

private:
    btCollisionObject& addFixed(btCollisionShape& shape, const Vec3& position) {
        btCollisionObject& object = fixed_.emplace_back();
        object.setCollisionShape(&shape);
        object.setWorldTransform(at(position));
        object.setActivationState(ISLAND_SLEEPING);
        return object;
    }

    void castGroundRay(const btVector3& from) const {
        const btVector3 to = from - btVector3(0, Crowd::groundRayLength, 0);
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        hit.m_collisionFilterGroup = query;
        hit.m_collisionFilterMask = ground;
        world_.rayTest(from, to, hit);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }

    // Bullet takes half extents: a ground of 6 × 2 × 10 becomes 3, 1, 5.
    btBoxShape groundShape_{toBullet(Crowd::groundSize / 2)};
    // Bullet's capsule height leaves out the round caps: 2 - 2 * 0.4 = 1.2.
    btCapsuleShape walkerShape_{Crowd::walkerRadius, Crowd::walkerHeight - 2 * Crowd::walkerRadius};
    btSphereShape pickupShape_{Crowd::pickupRadius}, queryShape_{Crowd::queryRadius};
    // The world keeps pointers to these objects, and a deque does not move its elements as it
    // grows at the end.
    std::deque<btCollisionObject> fixed_;
    std::deque<btRigidBody> walkers_;
    std::vector<btCollisionObject*> movingPickups_;
    btCollisionObject probe_;

    // After the objects, which the world touches as it ends.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    long steps_ = 0;
};

void crowd_bare(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) crowd.step();
}
BENCHMARK(crowd_bare)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember

/*
 * Times the shared crowd scene as the engine runs it, with scene objects and components in place
 * of raw Bullet bodies. The setup places the ground, the walkers and the pickups before the timed
 * loop begins. Each iteration then takes one engine step and makes the sphere queries, while the
 * pacing and the ground rays live in the components' onFrame.
 */
#include <benchmark/benchmark.h>

#include "Crowd.h"
#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

class CrowdPacer : public Component {
public:
    void onFrame() override { object().moveBy(Vec3::forward * (Crowd::paceSpeed(steps_++) * Crowd::stepSeconds)); }

private:
    // Counted per component and from zero, so objects that get the same frames turn round
    // together.
    long steps_ = 0;
};
REGISTER_COMPONENT(CrowdPacer)

class CrowdWalker : public CrowdPacer {
public:
    void onFrame() override {
        // The move comes first, so that the ray starts from where the walker now stands.
        CrowdPacer::onFrame();
        benchmark::DoNotOptimize(Physics::raycast(position(), Vec3::down, Crowd::groundRayLength, ground_));
    }

private:
    LayerMask ground_ = LayerMask::of(Layers::named("Scene"));
};
REGISTER_COMPONENT(CrowdWalker)

Ref<Object> place(std::string_view layer, const Vec3& position) {
    const Ref<Object> object = Object::create({});
    object->setLayer(Layers::named(layer));
    object->setPosition(position);
    return object;
}

void crowd(benchmark::State& state) {
    Engine engine({.contentFolder = Launch::contentFolder()});
    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < Crowd::groundCount; ++i) {
        place("Scene", Crowd::groundAt(i))->add<BoxCollider>([](BoxCollider& box) { box.size = Crowd::groundSize; });
    }
    for (int i = 0; i <= enemies; ++i) {
        // The layer "Foot" meets the ground and nothing else.
        const Ref<Object> walker = place(i == 0 ? "Player" : "Foot", Crowd::spot(i, enemies));
        walker->add<Rigidbody>([](Rigidbody& body) { body.freezeX = true; });
        walker->add<CapsuleCollider>([](CapsuleCollider& capsule) {
            capsule.radius = Crowd::walkerRadius;
            capsule.height = Crowd::walkerHeight;
        });
        walker->add<CrowdWalker>();
    }
    // 30 enemies bring 500 pickups and 300 bring 5000; every fifth one gets a pacer, so 100 or
    // 1000 of them move.
    const int pickups = Crowd::pickupsFor(enemies);
    for (int i = 0; i < pickups; ++i) {
        const Ref<Object> pickup = place("Trigger", Crowd::spot(i, pickups));
        pickup->add<SphereCollider>([](SphereCollider& sphere) {
            sphere.radius = Crowd::pickupRadius;
            sphere.isTrigger = true;
        });
        if (Crowd::isMovingPickup(i)) pickup->add<CrowdPacer>();
    }

    const LayerMask triggers = LayerMask::of(Layers::named("Trigger"));
    for ([[maybe_unused]] auto iteration : state) {
        engine.step();
        for (int i = 0; i < Crowd::queryCount; ++i) {
            // The result is used nowhere else, and without this the compiler could drop work whose
            // outcome nobody reads.
            benchmark::DoNotOptimize(
                Physics::overlapSphere(Crowd::spot(i, Crowd::queryCount), Crowd::queryRadius, triggers));
        }
    }
}
BENCHMARK(crowd)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember

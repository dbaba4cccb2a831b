/*
 * Checks the physics through small scenes of boxes, trigger spheres and a capsule figure with a
 * foot sensor. Walker moves its object per frame and writes down the contacts it is told of, and
 * the tests compare both the positions and the order of those notes. Expected numbers follow from
 * the shapes' sizes, sixty steps a second and a gravity of 40. Some tests change the scene from
 * inside a callback or between two queries, with no step to settle it.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Walks by its position, as the game's bodies do, and notes its contacts.
class Walker : public Component {
public:
    double speed = 0;
    std::vector<std::string> heard;
    int stays = 0;
    // Runs inside the enter callback, so a test can hide or destroy things while contacts are
    // still being reported.
    Action atEntry;

    void onFrame() override { object().moveBy(Vec3::forward * (speed * Clock::deltaTime())); }
    void onTriggerEnter(Collider& other) override {
        // The notes mark their kind by the first character: + and - for entering and leaving a
        // trigger, ! for a collision.
        heard.push_back("+" + other.object().name);
        if (atEntry) atEntry();
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { heard.push_back("-" + other.object().name); }
    void onCollisionEnter(const Collision& collision) override {
        heard.push_back("!" + collision.collider.object().name);
    }
    // Empties the list as it returns it, so the next check sees just what came after.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
};
// Lets scene data name the class, as figure() does.
REGISTER_COMPONENT(Walker)

class PhysicsTest : public EngineTest {
protected:
    static Ref<Object> place(std::string name, std::string_view layer, const Vec3& position) {
        const auto object = Object::create(std::move(name));
        object->setLayer(Layers::named(layer));
        object->setPosition(position);
        return object;
    }
    static Ref<Object> box(std::string name, const Vec3& center, const Vec3& size) {
        const auto object = place(std::move(name), "Scene", center);
        object->add<BoxCollider>([&](BoxCollider& collider) { collider.size = size; });
        return object;
    }
    static Ref<Object> floor(std::string name, double from, double to) {
        // Two units thick with its centre at -1, so the top lies at height 0, where a figure's
        // feet stand.
        return box(std::move(name), {0, -1, (from + to) / 2}, {6, 2, to - from});
    }
    static Ref<Walker> zone(std::string name, const Vec3& position) {
        const auto object = place(std::move(name), "Trigger", position);
        // The radius stays at its default of 0.5, on which the distances in the tests below rest.
        object->add<SphereCollider>([](SphereCollider& collider) { collider.isTrigger = true; });
        return object->add<Walker>();
    }
    static Ref<Walker> figure(const Vec3& position) {
        // The capsule reaches from the object's origin up to 2, so the position is that of the
        // feet. The foot sensor sticks out 0.15 below it and so touches ground the body stands on.
        // It has no Walker of its own: its contacts are reported to the body's.
        const auto object = build(R"({"name": "Figure", "layer": "Player", "components": [
            {"class": "Rigidbody"}, {"class": "Walker"},
            {"class": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.4, "height": 2}
        ], "children": [{"name": "Foot", "layer": "Foot", "components": [
            {"class": "SphereCollider", "radius": 0.15, "isTrigger": true}]}]})");
        object->setPosition(position);
        return object->get<Walker>();
    }
    static LayerMask mask(std::string_view layer) { return LayerMask::of(Layers::named(layer)); }
};

TEST_F(PhysicsTest, ABodyRunsOverSeamsTheSameAnywhere) {
    // The second start is far from the origin, where coordinates leave fewer digits for the
    // fraction; the run must come out the same.
    for (const double start : {0.0, 2'525'000.0}) {
        for (int i = -1; i < 30; ++i) floor("Floor", start + i * 3, start + i * 3 + 3);
        const auto runner = figure({0.3, 0, start});
        runner->speed = 7;
        for (int step = 0; step < 600; ++step) {
            steps();
            // Checked at every step, because a seam between two floor pieces could throw the body
            // up for a moment and leave the end result right.
            ASSERT_NEAR(runner->position().y, 0, 1e-9);
        }
        EXPECT_NEAR(runner->position().z - start, 70, 1e-6);
        EXPECT_EQ(runner->position().x, 0.3);
    }
}

TEST_F(PhysicsTest, AJumpIsAsHighInSlowMotionAndWaitsInAPause) {
    floor("Floor", -5, 5);
    const auto body = figure({})->get<Rigidbody>();
    for (const double scale : {1.0, 0.2}) {
        Clock::setTimeScale(0);
        // Given while time stands still: the body must not move yet, but keep the push for when
        // time runs again.
        body->addImpulse({0, 15, 0});
        steps(5);
        EXPECT_NEAR(body->position().y, 0, 1e-9);

        Clock::setTimeScale(scale);
        double top = 0;
        for (int step = 0; step < 300; ++step, steps()) top = std::max(top, body->position().y);
        // The height of a throw is v * v / (2 * g), here 225 / 80 or about 2.81, whatever the time
        // scale. At 0.2 the flight takes about 225 steps, so 300 are enough to land again.
        EXPECT_NEAR(top, 15.0 * 15 / 80, 0.005);
        EXPECT_EQ(body->velocity, Vec3::zero);
    }
}

TEST_F(PhysicsTest, AThinWallStopsWalksThrowsAndTweensButNotATeleport) {
    floor("Floor", -20, 40);
    // The near face is at z = 5, so a capsule of radius 0.4 has to stop at 4.6.
    box("Wall", {0, 5, 5.05}, {6, 10, 0.1});
    const std::vector<std::function<void(Walker&)>> ways{
        [](Walker& walker) { walker.speed = 8; },
        [](Walker& walker) { walker.get<Rigidbody>()->velocity = {0, 0, 400}; },
        [](Walker& walker) { Tween::move(walker.object(), {0, 0, 12}, 0.2); }};
    for (const auto& start : ways) {
        const auto walker = figure({});
        steps();
        start(*walker);
        for (int step = 0; step < 60; ++step, steps()) ASSERT_LT(walker->position().z, 4.6 + 1e-6);
        EXPECT_NEAR(walker->position().z, 4.6, 1e-6);
        // Pressing on against the wall must not report a new collision at every step.
        EXPECT_EQ(std::ranges::count(walker->heard, "!Wall"), 1);

        walker->speed = 0;
        steps();
        // Set straight to the far side, the body is not stopped by the wall between.
        walker->object().setPosition({0, 0, 9});
        steps();
        EXPECT_EQ(walker->position().z, 9);
    }
}

TEST_F(PhysicsTest, ABodyClimbsASlopeStandsOnItAndKeepsAFrozenAxis) {
    floor("Floor", -5, 5);
    box("Ramp", {0, 0, 5}, {6, 0.2, 40})->setEuler({-20, 0, 0});
    const auto walker = figure({0.1, 0, 0});
    // The sideways push that follows must have no effect at all: x is compared exactly at the end.
    walker->get<Rigidbody>()->freezeX = true;
    walker->get<Rigidbody>()->addVelocity({3, 0, 0});
    walker->speed = 6;
    steps(120);
    walker->speed = 0;
    const Vec3 stoppedAt = walker->position();
    steps(60);
    // Two seconds at 6 give 12, so the climb costs no forward speed.
    EXPECT_NEAR(stoppedAt.z, 12, 1e-6);
    // The ramp's middle is at z = 5 and height 0, so 7 units on it has risen by 7 * tan(20). The
    // tolerance leaves room for half the ramp's thickness and the capsule's round end.
    EXPECT_NEAR(stoppedAt.y, 7 * std::tan(radians(20)), 0.15);
    // With no speed left, a second of gravity must not make it slide down.
    EXPECT_LT(distance(walker->position(), stoppedAt), 1e-5);
    EXPECT_EQ(walker->position().x, 0.1);
}

TEST_F(PhysicsTest, APushIsBrakedByTheGroundAndABodyRidesAPlatform) {
    const auto platform = floor("Platform", -5, 5);
    const auto rider = figure({});
    rider->get<Rigidbody>()->addVelocity({0, 0, 6});
    steps(60);
    const double slid = rider->position().z;
    // Braking distance is v * v / (2 * friction * g): 36 / 48 = 0.75, with a friction of 0.6.
    EXPECT_NEAR(slid, 6.0 * 6 / (2 * 0.6 * 40), 0.06);

    rider->takeHeard();
    // Down 9 in half a second is more than the 5 units a free fall covers, so the rider has to be
    // carried down, not drop after the platform. The way there and back takes 60 of the 70 steps
    // watched.
    Tween::move(platform, platform->position() + Vec3{0, -9, 4}, 0.5).loops(2, LoopType::Yoyo);
    for (int step = 0; step < 70; ++step, steps()) {
        ASSERT_LT(distance(rider->position(), platform->position() + Vec3{0, 1, slid}), 1e-6);
    }
    // Neither a contact lost nor one made anew, though the ground moved all the while.
    EXPECT_THAT(rider->heard, IsEmpty());
}

TEST_F(PhysicsTest, TheFootSensorReportsToItsBodyAndEntersBeforeItLeaves) {
    floor("A", -5, 5);
    const auto second = floor("B", 5, 15)->add<Walker>();
    const auto walker = figure({0, 0, 4});
    steps();
    EXPECT_THAT(walker->takeHeard(), ElementsAre("!A", "+A"));
    walker->object().setPosition({0, 0, 10});
    steps();
    // Entering the new floor comes before leaving the old one, so code that counts the grounds
    // under the foot does not drop to zero between them.
    EXPECT_THAT(walker->takeHeard(), ElementsAre("!B", "+B", "-A"));
    EXPECT_THAT(second->heard, ElementsAre("!Figure", "+Foot"));
    second->object().destroy();
    // The exit arrives with destroy() itself, and the step after it must not report it again.
    EXPECT_THAT(walker->takeHeard(), ElementsAre("-B"));
    steps();
    EXPECT_THAT(walker->heard, IsEmpty());
}

TEST_F(PhysicsTest, TriggersReportInOrderAndEveryEntryHasItsExit) {
    const auto walker = figure({});
    // There is no floor here; without gravity the figure stays at the height of the zones.
    walker->get<Rigidbody>()->useGravity = false;
    const auto coin = zone("Coin", {0, 1, 0}), skipped = zone("Skipped", {0, 1, 0}),
               passing = zone("Passing", {0, 1, -2});
    // The first entry removes both its own zone and another that overlaps the figure too. The coin
    // must still get its exit on both sides, and the destroyed zone must not be reported.
    coin->atEntry = [&] {
        coin->hide();
        skipped->object().destroy();
    };
    steps();
    EXPECT_THAT(walker->takeHeard(), ElementsAre("+Coin", "-Coin"));
    EXPECT_THAT(coin->heard, ElementsAre("+Figure", "-Figure"));
    EXPECT_EQ(walker->stays, 0);

    passing->speed = 6;
    steps(60);
    EXPECT_THAT(walker->heard, ElementsAre("+Passing", "-Passing"));
    // Capsule and zone touch while their centres are less than 0.4 + 0.5 apart. Those 1.8 units
    // take 18 steps at 0.1 each.
    EXPECT_NEAR(passing->stays, 18, 1);
}

TEST_F(PhysicsTest, QueriesSeeTheirLayersAsTheyStandNow) {
    const auto ground = floor("Floor", -5, 5);
    const auto far = zone("Far", {0, 1, 6}), near = zone("Near", {0, 1, 3});

    // The direction has length 2, yet the distance is in world units, not multiples of it.
    const auto down = Physics::raycast({0, 3, 0}, {0, -2, 0}, 10, mask("Scene"));
    ASSERT_TRUE(down);
    EXPECT_TRUE(nearlyEqual(down->point, {}) && down->normal == Vec3::up);
    EXPECT_NEAR(down->distance, 3, 1e-9);
    // A ray that starts on the surface hits it, one that starts inside the box does not, and one
    // of 2.9 falls short of the 3 needed.
    EXPECT_TRUE(Physics::raycast({}, Vec3::down, 5, mask("Scene")));
    EXPECT_FALSE(Physics::raycast({0, -1, 0}, Vec3::down, 5, mask("Scene")));
    EXPECT_FALSE(Physics::raycast({0, 3, 0}, Vec3::down, 2.9, mask("Scene")));
    EXPECT_FALSE(Physics::linecast({0, 1, 0}, {0, 1, 9}, mask("Scene")));
    // At 0.3 above its centre the near sphere is 0.4 deep, since 0.5 squared less 0.3 squared is
    // 0.4 squared, so the line meets it at 3 - 0.4.
    EXPECT_NEAR(Physics::linecast({0, 1.3, 0}, {0, 1.3, 9}, LayerMask::all())->point.z, 2.6, 1e-5);

    const auto swept = Physics::sphereCastAll({0, 1, 2.5}, 0.5, Vec3::forward, 10, mask("Trigger"));
    ASSERT_EQ(swept.count(), 2);
    // The swept sphere already overlaps the near zone at its start, which counts as a hit at 0. It
    // touches the far one after 6 - 2.5 - 0.5 - 0.5 = 2.5.
    EXPECT_EQ(swept[0].distance, 0);
    EXPECT_NEAR(swept[1].distance, 2.5, 1e-6);

    // Both centres are 1.5 away, within the reach of 1.1 + 0.5 = 1.6.
    EXPECT_THAT(Physics::overlapSphere({0, 1, 4.5}, 1.1, mask("Trigger")),
                ElementsAre(far->get<Collider>(), near->get<Collider>()));
    // This puts the far zone 1.7 away, and the next line takes the near one off the layer. No step
    // runs in between, so the query must read the scene as it is now.
    far->object().moveBy({0, 0, 0.2});
    near->object().setLayer(Layers::named("Default"));
    EXPECT_THAT(Physics::overlapSphere({0, 1, 4.5}, 1.1, mask("Trigger")), IsEmpty());

    ground->setEuler({45, 0, 0});
    const auto slanted = Physics::raycast({0, 5, 0}, Vec3::down, 10, mask("Scene"));
    ASSERT_TRUE(slanted);
    // Turned by 45 degrees about its centre at -1, the floor's top is the square root of 2 above
    // that centre instead of 1.
    EXPECT_NEAR(slanted->point.y, std::sqrt(2) - 1, 1e-5);
}

}  // namespace
}  // namespace ember

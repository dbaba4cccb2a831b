/*
 * Takes a small tree of probes, A with its child B, through showing, hiding, destroying and
 * reparenting, mainly by comparing the shared trace with the expected order of callbacks. The tree
 * starts hidden, so its callbacks wait for show(). A step then runs start, frame and after, and
 * carries out pending destroys last. takeTrace() also empties the trace, so a comparison covers
 * just what happened since the one before.
 */
#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Probe)

namespace {

class Early : public Probe {
public:
    static constexpr bool stepsFirst = true;
};
REGISTER_COMPONENT(Early)

class Lifecycle : public EngineTest {
protected:
    Ref<Object> parent = build(R"({"name": "A", "active": false, "components": [{"class": "Probe"}],
                                   "children": [{"name": "B", "components": [{"class": "Probe"}]}]})");
    Ref<Probe> a = parent->get<Probe>();
    Ref<Probe> b = parent->child(0)->get<Probe>();
};

TEST_F(Lifecycle, ShowingCreatesAllThenEnablesAndStartRunsOnce) {
    EXPECT_EQ(Probe::takeTrace(), "");
    parent->show();
    EXPECT_EQ(Probe::takeTrace(), "create:A create:B enable:A enable:B ");
    steps();
    EXPECT_EQ(Probe::takeTrace(), "start:A start:B frame:A frame:B after:A after:B ");
    parent->hide();
    b->setEnabled(false);
    parent->show();
    steps();
    // B was disabled while hidden, so the second show passes it over. A is enabled again but not
    // started again.
    EXPECT_EQ(Probe::takeTrace(), "disable:A disable:B enable:A frame:A after:A ");
}

TEST_F(Lifecycle, AClassCanAskToStepFirst) {
    parent->show();
    Object::create("E")->add<Early>();
    steps();
    // The first step still holds E's start, so its trace is dropped and the next one shows plain
    // frames.
    Probe::takeTrace();
    steps();
    EXPECT_TRUE(Probe::takeTrace().starts_with("frame:E frame:A"));
}

TEST_F(Lifecycle, AnyCallbackMayDestroyOrHideItsOwnTree) {
    for (const char* callback : {"create", "enable", "start", "frame", "after"}) {
        for (const bool destroys : {false, true}) {
            const Ref<Object> tree = parent->copyHidden();
            // The hook sits on the child, so the whole tree goes away from inside a callback of
            // one of its own members.
            tree->child(0)->get<Probe>()->hooks[callback] = [&] { destroys ? tree->destroy() : tree->hide(); };
            tree->show();
            steps();
            Probe::takeTrace();
            steps();
            EXPECT_EQ(Probe::takeTrace(), "") << callback;
            EXPECT_EQ(static_cast<bool>(tree), !destroys) << callback;
        }
    }
}

TEST_F(Lifecycle, DestroyingDisablesAtOnceAndEmptiesHandlesAtTheEndOfTheStep) {
    parent->show();
    Probe::takeTrace();
    parent->destroy();
    // Showing a tree that is already destroyed must not bring it back.
    parent->show();
    EXPECT_EQ(Probe::takeTrace(), "disable:A disable:B ");
    EXPECT_TRUE(b);
    EXPECT_FALSE(Object::find("B"));
    steps();
    EXPECT_EQ(Probe::takeTrace(), "destroy:A destroy:B ");
    Object::create("Newcomer")->add<Probe>();  // takes the freed slots
    // The old handles must stay empty and not point at whatever now sits in their slots.
    EXPECT_FALSE(parent || a || b);
}

TEST_F(Lifecycle, ObjectsDestroyedInOneStepGoOnceAndLeaveTheRestInOrder) {
    parent->show();
    std::vector<Ref<Object>> roots;
    for (const char* name : {"R0", "R1", "R2", "R3", "R4"}) roots.push_back(Object::create(name));
    Probe::takeTrace();
    // A child before its parent, and roots here and there.
    parent->child(0)->destroy();
    roots[3]->destroy();
    // B is already on its way out when its parent follows, so it must not be disabled or destroyed
    // twice.
    parent->destroy();
    roots[1]->destroy();
    steps();
    EXPECT_EQ(Probe::takeTrace(), "disable:B disable:A destroy:B destroy:A ");
    std::vector<std::string> left;
    for (const Object* root : Object::roots()) {
        if (root->name == "A" || root->name.starts_with('R')) left.push_back(root->name);
    }
    EXPECT_EQ(left, std::vector<std::string>({"R0", "R2", "R4"}));
}

TEST_F(Lifecycle, AnEmptyHandleOrABadIndexEndsOnlyItsCallback) {
    // partner is empty here. The probe writes its trace before it runs the hook, so "frame:A"
    // still appears, B gets its turn, and each of the two hooks counts as one failure.
    a->hooks["frame"] = [&] { a->partner->number = 1; };
    a->hooks["after"] = [&] { a->steps[-1].delay = 1; };
    parent->show();
    steps();
    EXPECT_TRUE(Probe::takeTrace().ends_with("frame:A frame:B after:A after:B "));
    expectFailures(2);
}

TEST_F(Lifecycle, ARemovedComponentLeavesItsObject) {
    parent->show();
    a->remove();
    steps();
    EXPECT_FALSE(a || parent->get<Probe>());
    EXPECT_TRUE(b->isLive());
}

TEST_F(Lifecycle, ALateDestroyRunsOnScaledTimeAndOnHiddenObjects) {
    parent->destroyAfter(0.5);
    Clock::setTimeScale(0.5);
    // At 60 steps a second and half speed, 0.5 seconds last 60 steps, so the tree is still there
    // after 59.
    steps(59);
    EXPECT_TRUE(parent);
    steps();
    EXPECT_FALSE(parent);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    parent->setLocal({{0, 1000, 2525000}, Quat::fromEuler({0, 90, 0}), {2, 2, 2}});
    Object& child = b->object();
    child.setLocalPosition({0, 0, 1});
    // The local 1 along z doubles with the parent's scale, and the turn of 90 degrees about y
    // points it along x.
    EXPECT_TRUE(nearlyEqual(child.position(), {2, 1000, 2525000}));

    child.setParent(nullptr);
    EXPECT_TRUE(nearlyEqual(child.position(), {2, 1000, 2525000}));
    EXPECT_TRUE(nearlyEqual(child.scale(), {2, 2, 2}));
    EXPECT_TRUE(b->isLive());

    child.setLocalPosition({0, 1, 0});
    child.setParent(parent, Keep::Local);
    EXPECT_TRUE(nearlyEqual(child.position(), {0, 1002, 2525000}));
    // The child is live only while it has no hidden parent above it.
    EXPECT_FALSE(b->isLive());
    // This would close a loop, since the child already hangs below the parent.
    EXPECT_ANY_THROW(parent->setParent(child));
}

TEST(FreshGame, StaticStateEndsWithTheGame) {
    static Static<int> counter{3};
    Ref<Object> survivor;
    for (int game = 0; game < 2; ++game) {
        Engine engine({.contentFolder = EMBERWING_CONTENT});
        EXPECT_EQ(counter, 3);
        EXPECT_EQ(Clock::frameCount(), 0);
        // The second pass is the telling one: keeping an object across levels must not carry it
        // into the next engine.
        EXPECT_FALSE(survivor);
        counter = 9;
        survivor = Object::create("Kept");
        survivor->keepAcrossLevels();
        engine.step();
    }
}

}  // namespace
}  // namespace ember

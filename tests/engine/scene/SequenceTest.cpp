/*
 * Runs coroutines on a component and counts the steps until they finish, or reads the letters they
 * leave in a trace. A sequence starts inside run() and goes on at once to its first wait; later
 * steps resume it. It belongs to its owner, so hiding or destroying the owner ends it along with
 * the sequences it awaits.
 */
#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/scene/Probe.h"

namespace ember {
namespace {

class Sequences : public EngineTest {
protected:
    Ref<Probe> owner = Object::create("Owner")->add<Probe>();
    Ref<Probe> other = Object::create("Other")->add<Probe>();
    std::string trace;

    // The texts are taken by value because the coroutine outlives the call, and references to
    // temporaries would dangle after the wait.
    Sequence note(std::string before, Wait wait, std::string after) {
        trace += before;
        co_await std::move(wait);
        trace += after;
    }
    int stepsUntilDone(const Running& running) {
        int count = 0;
        // The limit of 100 keeps a wait that can't end from hanging the test. A sequence that is
        // already done counts 0.
        for (; !running.isDone() && count < 100; ++count) steps();
        return count;
    }
};

TEST_F(Sequences, WaitsTakeTheirExactNumberOfSteps) {
    // 0.1F lies slightly above 0.1, yet it must take 6 steps at 60 a second and not 7.
    EXPECT_EQ(stepsUntilDone(owner->run(note("", seconds(0.1F), ""))), 6);
    EXPECT_EQ(stepsUntilDone(owner->run(note("", seconds(0), ""))), 1);
    EXPECT_EQ(stepsUntilDone(owner->run(note("", until([] { return true; }), ""))), 0);
    Clock::setTimeScale(0);
    EXPECT_EQ(stepsUntilDone(owner->run(note("", nextFrame(), ""))), 1);
    EXPECT_EQ(stepsUntilDone(owner->run(note("", endOfFrame(), ""))), 1);
    EXPECT_EQ(stepsUntilDone(owner->run(note("", unscaledSeconds(0.5), ""))), 30);
    // With time standing still this wait doesn't end, so the count reaches the limit.
    EXPECT_EQ(stepsUntilDone(owner->run(note("", seconds(0.1), ""))), 100);
}

TEST_F(Sequences, HidingTheOwnerEndsOneAndDestroysItsLocals) {
    const auto token = std::make_shared<int>();
    owner->run([this, token]() -> Sequence {
        const auto local = token;  // NOLINT(performance-unnecessary-copy-initialization): a local to destroy
        co_await note("a", until([token] { return false; }), "b");
    });
    // Disabling the component is not enough to end its sequence; hiding it is.
    owner->setEnabled(false);
    steps();
    EXPECT_GT(token.use_count(), 1);
    owner->hide();
    EXPECT_EQ(token.use_count(), 1);
    // Run on a hidden owner, a sequence is done before its body begins, so "c" is missing from the
    // trace.
    EXPECT_TRUE(owner->run(note("c", nextFrame(), "d")).isDone());
    EXPECT_EQ(trace, "a");
}

TEST_F(Sequences, OneThatHidesItsOwnerRunsOnToItsNextWait) {
    owner->run([this]() -> Sequence {
        co_await nextFrame();
        owner->hide();
        trace += "a";
        owner->show();
        co_await nextFrame();
        trace += "b";
    });
    steps(3);
    EXPECT_EQ(trace, "a");
}

TEST_F(Sequences, AWaiterResumesInTheSameStepHoweverTheOtherEnds) {
    Running awaited;
    const Action endings[] = {[&] { awaited.stop(); }, [&] { other->hide(); }, [&] { other->object().destroy(); }};
    for (const Action& end : endings) {
        other->show();
        awaited = other->run(note("", seconds(9), ""));
        const Running waiter = owner->run([&]() -> Sequence { co_await awaited; });
        owner->hooks["after"] = end;
        EXPECT_EQ(stepsUntilDone(waiter), 1);
    }
    // The last ending destroyed other. Left in place, that hook would fail on the empty handle and
    // spoil the count of failures.
    owner->hooks.clear();

    owner->run([this]() -> Sequence {
        co_await note("a", nextFrame(), "b");
        // The condition throws on the empty handle. That ends the inner sequence before "never",
        // but its caller still goes on to "d".
        co_await note("c", until([this] { return other->isLive(); }), "never");
        trace += "d";
    });
    steps();
    EXPECT_EQ(trace, "abcd");
    expectFailures(1);
}

TEST_F(Sequences, StoppingOneStopsTheSequenceItCalled) {
    owner->run([this]() -> Sequence { co_await note("a", nextFrame(), "b"); }).stop();
    steps();
    EXPECT_EQ(trace, "a");
}

}  // namespace
}  // namespace ember

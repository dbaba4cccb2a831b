/*
 * Turns queued input events into a state that stays fixed for one step. The queue functions only
 * append; advance clears what belongs to the last step and then applies changes in order until one
 * has to wait. The query functions read the resulting state, and takeKeyPress also alters it. The
 * state belongs to the running game, so a new game starts with an empty queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <variant>

#include "engine/base/PerGame.h"
#include "engine/base/Table.h"

namespace ember::Input {
namespace {

struct FingerChange {
    int finger;
    Touch::Phase phase;
    Vec2 position;
};
struct KeyChange {
    std::string key;
    bool isDown;
};
struct Wheel {
    double notches;
};
struct Typed {
    std::string text;
};
struct Composed {
    std::string text;
};
struct Cancel {};

/// Each `apply` answers false for a change that has to wait for the next step.
struct State {
    std::deque<std::variant<FingerChange, KeyChange, Wheel, Typed, Composed, Cancel>> queue;
    std::vector<Touch> touches;
    Table<std::string> heldKeys;
    // The keys that went down or up in this step; together with heldKeys it tells a press from a
    // release.
    Table<std::string> changedKeys;
    Vec2 pointer;
    std::optional<Vec2> hover;
    std::optional<Vec2> typingPosition;
    double wheel = 0;
    std::string typed;
    std::string composition;
    bool isMultiTouch = true;

    bool apply(const FingerChange& change) {
        using enum Touch::Phase;
        const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
        if (touch != touches.end()) {
            // A touch that began or ended in this step keeps that phase until the next one. A down
            // and an up queued together are thus seen as Began in one step and Ended in the
            // following one.
            if (touch->phase == Began || touch->isOver()) return false;
            touch->phase = change.phase == Ended ? Ended : Moved;
            pointer = touch->position = change.position;
        } else if (change.phase == Began && (isMultiTouch || std::ranges::all_of(touches, &Touch::isOver))) {
            // With multi-touch off, a finger that lands while another touch is active is dropped,
            // not delayed; its later moves find no touch and are ignored.
            touches.push_back({change.finger, Began, change.position});
            pointer = change.position;
        }
        // The mouse moves the pointer even when it has no touch.
        if (change.finger == mouseFinger) hover = pointer = change.position;
        return true;
    }

    bool apply(const KeyChange& change) {
        // A repeated press of a held key, or a release of one that is up, changes nothing and is
        // used up.
        if (change.isDown == heldKeys.contains(change.key)) return true;
        // One change per key and step: press, release and press again take three steps, so none of
        // them is lost to the queries.
        if (changedKeys.contains(change.key)) return false;
        changedKeys.push_back(change.key);
        if (change.isDown) {
            heldKeys.push_back(change.key);
        } else {
            std::erase(heldKeys, change.key);
        }
        return true;
    }

    bool apply(const Wheel& turn) {
        wheel += turn.notches;
        return true;
    }

    bool apply(const Typed& piece) {
        typed += piece.text;
        // The finished text takes the place of the one being composed.
        composition.clear();
        return true;
    }

    bool apply(const Composed& piece) {
        composition = piece.text;
        return true;
    }

    bool apply(const Cancel&) {
        for (Touch& touch : touches) touch.phase = Touch::Phase::Cancelled;
        // changedKeys is left alone, so a key held since an earlier step goes up without
        // wasKeyReleased reporting it.
        heldKeys.clear();
        hover.reset();
        return true;
    }
};

State& state() {
    return perGame<State>();
}

}  // namespace

const std::vector<Touch>& touches() {
    return state().touches;
}

Vec2 pointerPosition() {
    return state().pointer;
}

std::optional<Vec2> hoverPosition() {
    return state().hover;
}

double wheel() {
    return state().wheel;
}

bool isKeyHeld(std::string_view key) {
    return std::ranges::count(state().heldKeys, key) > 0;
}

bool wasKeyPressed(std::string_view key) {
    return isKeyHeld(key) && std::ranges::count(state().changedKeys, key) > 0;
}

bool takeKeyPress(std::string_view key) {
    // Removing the change makes the press count once: later calls in this step, and wasKeyPressed
    // too, answer false while the key stays held. The held test comes first so that a release is
    // not removed.
    return isKeyHeld(key) && std::erase(state().changedKeys, key) > 0;
}

bool wasKeyReleased(std::string_view key) {
    return !isKeyHeld(key) && std::ranges::count(state().changedKeys, key) > 0;
}

const std::vector<std::string>& heldKeys() {
    return state().heldKeys;
}

const std::string& typedText() {
    return state().typed;
}

const std::string& composition() {
    return state().composition;
}

// Takes effect at once, not through the queue, and leaves touches that are already down alone.
void setMultiTouch(bool isOn) {
    state().isMultiTouch = isOn;
}

bool isMultiTouch() {
    return state().isMultiTouch;
}

void queueFingerDown(int finger, Vec2 position) {
    state().queue.emplace_back(FingerChange{finger, Touch::Phase::Began, position});
}

void queueFingerMove(int finger, Vec2 position) {
    state().queue.emplace_back(FingerChange{finger, Touch::Phase::Moved, position});
}

void queueFingerUp(int finger, Vec2 position) {
    state().queue.emplace_back(FingerChange{finger, Touch::Phase::Ended, position});
}

void queueWheel(double notches) {
    state().queue.emplace_back(Wheel{notches});
}

void queueKey(std::string key, bool isDown) {
    state().queue.emplace_back(KeyChange{std::move(key), isDown});
}

void queueText(std::string text) {
    state().queue.emplace_back(Typed{std::move(text)});
}

void queueComposition(std::string text) {
    state().queue.emplace_back(Composed{std::move(text)});
}

void queueCancel() {
    state().queue.emplace_back(Cancel{});
}

// False while changes are still waiting for a later step.
bool isIdle() {
    return state().queue.empty();
}

std::optional<Vec2> typingPosition() {
    return state().typingPosition;
}

void setTypingPosition(std::optional<Vec2> position) {
    state().typingPosition = position;
}

void advance() {
    State& input = state();
    // Finished touches have to go before the phases are reset, or they would come back as Still.
    std::erase_if(input.touches, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : input.touches) touch.phase = Touch::Phase::Still;
    input.changedKeys.clear();
    input.wheel = 0;
    input.typed.clear();

    // A change that has to wait stays at the front and holds back everything behind it, which
    // keeps events in the order they were queued.
    const auto apply = [&input](const auto& change) { return input.apply(change); };
    while (!input.queue.empty() && std::visit(apply, input.queue.front())) input.queue.pop_front();
}

}  // namespace ember::Input

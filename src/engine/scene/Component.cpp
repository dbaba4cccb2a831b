/*
 * Takes a component through its life. Switching and removing both end in refreshLive, which
 * compares the wanted state with the current one and calls back only on a difference. Each flag
 * changes before its callback runs, so a callback that leads back here does not run twice.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sequencer.h"

namespace ember {

void Component::setEnabled(bool isEnabled) {
    if (std::exchange(isEnabled_, isEnabled) != isEnabled) refreshLive();
}

void Component::remove() {
    if (std::exchange(isRemoved_, true)) return;
    stopSequences();
    refreshLive();
    Scene::current().removedComponents_.emplace_back(this);
}

Running Component::run(Sequence sequence) {
    return Sequencer::current().start(*this, std::move(sequence));
}

Running Component::run(std::function<Sequence()> makeSequence) {
    // A coroutine lambda's captures live in the lambda, not in the coroutine, so the sequencer is
    // handed shared ownership of it.
    auto captures = std::make_shared<std::function<Sequence()>>(std::move(makeSequence));
    return Sequencer::current().start(*this, (*captures)(), captures);
}

void Component::stopSequences() {
    // The list is emptied first, so that changes to it during a stop cannot disturb the loop.
    for (const auto& sequence : std::exchange(sequences_, {})) Sequencer::current().stop(*sequence);
}

void Component::create() {
    if (isCreated_ || isRemoved_ || !isShown()) return;
    isCreated_ = true;
    guarded(*this, "onCreate", [this] { onCreate(); });
}

void Component::refreshLive() {
    create();
    const bool shouldLive = isEnabled_ && isShown() && !isRemoved_;
    if (std::exchange(isLive_, shouldLive) == shouldLive) return;
    if (shouldLive) {
        Scene::current().enlist(*this);
        guarded(*this, "onEnable", [this] { onEnable(); });
    } else {
        Scene::current().delist(*this);
        guarded(*this, "onDisable", [this] { onDisable(); });
    }
}

void Component::start() {
    if (!isLive_ || std::exchange(isStarted_, true)) return;
    guarded(*this, "onStart", [this] { onStart(); });
}

}  // namespace ember

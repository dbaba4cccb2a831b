/*
 * Keeps a stack of actions that atGameEnd fills and endGameState empties, newest first.
 */
#include "engine/base/PerGame.h"

#include <vector>

namespace ember {
namespace {

std::vector<std::function<void()>>& endActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void atGameEnd(std::function<void()> action) {
    endActions().push_back(std::move(action));
}

void endGameState() {
    while (!endActions().empty()) {
        // Taken off the stack before it runs, so an action may register another, which then runs
        // next.
        const auto action = std::move(endActions().back());
        endActions().pop_back();
        action();
    }
}

}  // namespace ember

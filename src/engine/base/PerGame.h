#pragma once

#include <functional>
#include <utility>

// Static state that ends with the game, so that a test can start a fresh one. Main thread only.
namespace ember {

/// Runs `action` once when the running game ends, after its objects are gone; the latest runs first.
void atGameEnd(std::function<void()> action);
/// Called by `Engine` alone.
void endGameState();

/// The running game's one `T`, made on first use.
template <class T>
T& perGame() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        atGameEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// A static field that has its first value again in each new game: `static inline Static<int> showTimes{0};`
template <class T>
class Static {
public:
    explicit Static(T initial = T()) : initial_(initial), value_(std::move(initial)) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    operator const T&() const { return value_; }
    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    T* operator->() { return &**this; }
    T& operator*() {
        if (!std::exchange(isTouched_, true)) {
            atGameEnd([this] {
                value_ = initial_;
                isTouched_ = false;
            });
        }
        return value_;
    }

private:
    const T initial_;
    T value_;
    bool isTouched_ = false;
};

}  // namespace ember

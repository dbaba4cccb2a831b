#pragma once

#include <cstdint>
#include <string>

namespace ember {

struct EngineOptions {
    /// The built content.
    std::string contentFolder;
    std::uint64_t seed = 1;
};

/// One running game. Only one exists at a time, and all objects and static state end with it.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One sixtieth of a second.
    void step();
    /// Tells every shown component that the application went to the background or came back.
    void setApplicationPaused(bool isPaused);
    /// Tells every shown component that the application is about to end.
    void announceQuit();
};

}  // namespace ember

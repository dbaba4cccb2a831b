#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Json.h"
#include "engine/platform/Platform.h"

namespace ember {

class AndroidSide;

struct EngineOptions {
    /// The built content.
    std::string contentFolder;
    std::uint64_t seed = 1;
    /// Where the preferences, files and downloads live. When empty, nothing outlasts the game.
    std::string saveFolder;
    /// An object of integers and strings, put into the preferences before the start.
    Json presetPrefs;
    /// The date and the system timers follow the steps instead of the machine's clock.
    bool isTimeSimulated = true;
    PlatformKind platform = PlatformKind::Desktop;
    /// Used only when `platform` is Android.
    std::shared_ptr<AndroidSide> android;
};

/// One running game. Only one exists at a time, and all objects and static state end with it.
class Engine {
public:
    /// Throws `SaveInUse` when another running copy holds the save folder.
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

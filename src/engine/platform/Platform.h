#pragma once

#include <string>
#include <vector>

namespace ember {

struct EngineOptions;

enum class PlatformKind { Android, Editor, Desktop };

/// What the game runs on, and what it can ask of the program around it.
namespace Platform {

PlatformKind kind();
inline bool isAndroid() {
    return kind() == PlatformKind::Android;
}
inline bool isEditor() {
    return kind() == PlatformKind::Editor;
}

/// The program ends after this step.
void requestQuit();
bool isQuitRequested();

/// Something the player must be told, such as a save that could not be written. It is logged too. Any thread.
void postNotice(std::string text);
/// For the window to show.
std::vector<std::string> takeNotices();

// Called by `Engine` alone.
void open(const EngineOptions& options);
/// Fires simulated timers and delivers what the Android side and the network have sent.
void beginStep();
/// Commits the step's preferences.
void endStep();
/// Silences the timers' thread, so that the game's state can be taken down.
void close();

}  // namespace Platform
}  // namespace ember

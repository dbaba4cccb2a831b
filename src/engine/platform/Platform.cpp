/*
 * Drives the platform services through a game's life: `open` hands each its options, `beginStep`
 * lets in what arrived from outside, `endStep` commits preferences, and `close` stops the timers.
 * Beside that it keeps the quit flag and a queue of notices, which other threads may fill.
 */
#include "engine/platform/Platform.h"

#include <mutex>

#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/platform/Android.h"
#include "engine/platform/Files.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemTime.h"
#include "engine/platform/Timer.h"

namespace ember::Platform {
namespace {

Static<PlatformKind> currentKind{PlatformKind::Desktop};
Static<bool> isQuitting{false};

// Guards `notices`, which the preferences' writer thread also adds to.
std::mutex noticeLock;
std::vector<std::string> notices;

}  // namespace

PlatformKind kind() {
    return currentKind;
}

void requestQuit() {
    isQuitting = true;
}

bool isQuitRequested() {
    return isQuitting;
}

void postNotice(std::string text) {
    Console::warn(text);
    const std::lock_guard guard(noticeLock);
    notices.push_back(std::move(text));
}

std::vector<std::string> takeNotices() {
    const std::lock_guard guard(noticeLock);
    // Leaves the queue empty, so each notice is handed out once.
    return std::exchange(notices, {});
}

void open(const EngineOptions& options) {
    // Drops notices left from before. This comes first because opening the preferences starts a
    // thread that may post new ones.
    takeNotices();
    Prefs::open(options.saveFolder, options.presetPrefs);
    Files::open(options.saveFolder);
    SystemTime::open(options.isTimeSimulated);
    currentKind = options.platform;
    // `isAndroid` reads `currentKind`, which therefore has to be set by now.
    Android::open(isAndroid() ? options.android : nullptr);
}

void beginStep() {
    Timer::fireSimulated();
    Network::deliver();
    Android::deliver();
}

void endStep() {
    Prefs::commit();
}

void close() {
    Timer::stopAll();
}

}  // namespace ember::Platform

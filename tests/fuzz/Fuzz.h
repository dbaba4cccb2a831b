#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/android/AndroidStandIn.h"
#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "session/Session.h"

/// What the fuzz targets share. Each checks what the game promises of bad input: a console line at most, and no
/// callback that fails.
namespace ember::Fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input cut at each line's end.
inline std::vector<std::string> linesOf(std::string_view text, std::size_t most) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < most) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

/// The text up to the first blank, which goes with it.
inline std::string takeWord(std::string_view& text) {
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string word(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    return word;
}

/// Stops the run, with the console's latest lines, if a callback has failed since the count was taken.
inline void expectNoFailureSince(int failuresBefore) {
    if (Console::failureCount() == failuresBefore) return;
    for (const std::string& line : Console::takeLines()) std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "a callback failed on this input\n");
    std::abort();
}

/// A game of the engine alone, on an empty scene, against the stand-in for the Android side, keeping its save in
/// memory.
inline std::unique_ptr<Engine> bareGame(const std::shared_ptr<AndroidStandIn>& android) {
    return std::make_unique<Engine>(
        EngineOptions{.contentFolder = Launch::contentFolder(), .platform = PlatformKind::Android, .android = android});
}

/// The whole game, started once for the whole run and left on the title screen.
inline Session& runningGame(const Json& android = Json::object()) {
    static Session* const session = [&android] {
        auto* started = new Session;
        started->options.android = android;
        started->start();
        started->seconds(1);
        return started;
    }();
    return *session;
}

}  // namespace ember::Fuzz

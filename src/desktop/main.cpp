// Emberwing in a window.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "desktop/android/AndroidStandIn.h"
#include "desktop/launch/Launch.h"
#include "desktop/launch/LaunchOptions.h"
#include "desktop/window/GameLoop.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr const char* footer =
    "The save lives in $XDG_DATA_HOME/emberwing, or else in ~/.local/share/emberwing.\n"
    "The mouse is a finger, and each control shows its key. Esc goes back; F11 switches to the full screen.";

std::string usualSaveFolder() {
    // A relative XDG path is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return concat(data, "/emberwing");
    // An empty HOME counts as none; otherwise the save would land in /.local/share at the root of
    // the disk.
    const char* home = std::getenv("HOME");
    if (!home || !*home) fail("there is no home folder to save in: name one with --save-dir");
    return concat(home, "/.local/share/emberwing");
}

int play(int argc, char** argv) {
    // A new seed for each start, in place of the default 1, unless --seed overwrites it during the
    // parse.
    LaunchOptions options{.seed = std::random_device()()};
    CLI::App app("Emberwing (烬翼), a side-view action game.", "emberwing");
    options.addTo(app);
    app.add_flag_callback("--verbose", [] { Console::setEcho(true); }, "Writes the game's log to standard error");
    app.footer(footer);
    // On a bad option, and also for --help, this macro returns from play with CLI11's exit code,
    // before an engine or a window exists.
    CLI11_PARSE(app, argc, argv);

    // Everything here depends on the parsed options. usualSaveFolder is called only when
    // --save-dir was not given, so a missing home folder does not matter to someone who names one.
    Engine engine({
        .contentFolder = Launch::contentFolder(),
        .seed = options.seed,
        .saveFolder = options.saveFolder.empty() ? usualSaveFolder() : options.saveFolder,
        .presetPrefs = options.prefs,
        .isTimeSimulated = false,
        .platform = options.platform,
        .android = std::make_shared<AndroidStandIn>(options.standIn(StandInSettings::forPlayer())),
    });
    // Asks whether --size was typed, since 960 by 540 in the options could also be the defaults.
    // Without it the window is given no size.
    Window window(app.count("--size") > 0 ? std::optional(Vec2(options.width, options.height)) : std::nullopt);
    window.fitScreen();
    // The loop holds references to the engine and the window; declared last, it is destroyed
    // first.
    GameLoop loop(engine, window);
    Levels::open(Launch::firstLevel, options.overrides);
    loop.run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ember

// The try block covers the whole function, so a failure while the options are read, the engine is
// built or the game runs ends as one message and a failing exit code.
int main(int argc, char** argv) try { return ember::play(argc, argv); } catch (const std::exception& error) {
    std::cerr << "emberwing: " << error.what() << '\n';
    return EXIT_FAILURE;
}

// The game without a window: one command a line on standard input, one line of JSON in answer to each.

#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/launch/Launch.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "playtest/Commands.h"
#include "session/Session.h"

namespace ember {
namespace {

void applySetting(SessionOptions& options, const std::string& setting) {
    const auto equals = setting.find('=');
    if (equals == setting.npos) fail("--set takes CLASS.FIELD=JSON, not " + setting);
    const std::string value = setting.substr(equals + 1);
    // A shell takes the quotes off a text.
    options.set(setting.substr(0, equals), Json::parse(value).value_or(value));
}

void applySize(SessionOptions& options, const std::string& size) {
    constexpr int longestSide = 8192;
    const auto sides = split(size, 'x');
    const auto side = [&](int i) {
        const int pixels = sides.count() == 2 ? parseInt(sides[i]).value_or(0) : 0;
        if (pixels < 1 || pixels > longestSide) fail("--size takes WxH, not " + size);
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

void addOptions(CLI::App& app, SessionOptions& options) {
    const auto add = [&](const char* name, const char* value, const char* meaning,
                         const std::function<void(const std::string&)>& apply) {
        return app.add_option(name)->description(meaning)->each(apply)->type_name(value);
    };
    app.add_option("--seed", options.seed, "The random seed (default 1)")->type_name("N");
    app.add_option("--save-dir", options.saveFolder, "Where the save lives (default: a fresh folder)")
        ->type_name("DIR");
    add("--prefs", "FILE", "A JSON object of preferences to start with",
        [&](const std::string& file) { options.prefs = Launch::readJsonObject(file); });
    add("--platform", "NAME", "android (default), editor or desktop",
        [&](const std::string& name) { options.platform = Launch::platformNamed(name); });
    add("--android", "FILE", "The settings of the stand-in for the Android side",
        [&](const std::string& file) { options.android = Launch::readJsonObject(file); });
    add("--set", "CLASS.FIELD=JSON", "Overrides a value of the first scene; may repeat",
        [&](const std::string& setting) { applySetting(options, setting); })
        ->take_all();
    add("--size", "WxH", "The screen (default 960x540)", [&](const std::string& size) { applySize(options, size); });
}

int playtest(int argc, char** argv) {
    Session game;
    CLI::App app("Plays Emberwing without a window, one command a line.", "playtest");
    app.footer("Commands:\n" + describeCommands());
    addOptions(app, game.options);
    CLI11_PARSE(app, argc, argv);

    game.start();
    for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(game, line).dump() << std::endl;
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    try {
        return ember::playtest(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

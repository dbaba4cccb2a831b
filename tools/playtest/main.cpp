// The game without a window: one command a line on standard input, one line of JSON in answer to each.

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/Commands.h"
#include "session/Session.h"

namespace ember {
namespace {

int playtest(int argc, char** argv) {
    Session game;
    CLI::App app("Plays Emberwing without a window, one command a line.", "playtest");
    app.footer("Commands:\n" + describeCommands());
    game.options.addTo(app);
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

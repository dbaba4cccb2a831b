/*
 * Carries out text commands on a running game and answers in JSON. answerCommand takes the first
 * word of a line, finds it in the commands table, and passes its function a Call, from which the
 * function consumes arguments and to which it adds its results. Functions check their arguments
 * before they act on the game, and report a bad one by throwing. The exception becomes an answer
 * with ok set to false, so a bad line does not end the session. describeCommands prints the same
 * table as help.
 */
#include "playtest/Commands.h"

#include <algorithm>

#include "bot/Campaign.h"
#include "bot/Monkey.h"
#include "core/state/Data.h"
#include "desktop/android/AndroidStandIn.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "playtest/Words.h"
#include "session/Session.h"

namespace ember {
namespace {

/// One command under way: its arguments, and the answer that it adds to.
struct Call {
    // A reference, so what a command does to the game lasts beyond the call, even if the command
    // then fails.
    Session& game;
    Words words;
    Json answer = Json::object({{"ok", true}});
};

struct Command {
    std::string_view name;
    /// One that takes none is refused if it is given any.
    std::string_view arguments;
    std::string_view meaning;
    void (*run)(Call& call);
};

Json listOf(const std::vector<std::string>& texts) {
    return Json::array({texts.begin(), texts.end()});
}

// Reads the count and refuses anything after it, before the caller touches the game: "frames 10
// 20" takes no step at all.
int onlyCount(Call& call) {
    const int count = call.words.count();
    call.words.end();
    return count;
}

void state(Call& call) {
    const Json state = call.game.state().toJson();
    // Members are set directly on the answer, beside ok, not nested under a name of their own.
    for (const auto& [key, value] : state.members()) call.answer.set(key, value);
}

void autoplay(Call& call) {
    const Outcome outcome = call.game.autoplay(onlyCount(call));
    call.answer.set("outcome", outcome == Outcome::Won ? "won" : outcome == Outcome::Dead ? "dead" : "playing");
}

void controls(Call& call) {
    Json list = Json::array();
    for (const auto& [path, label, handler, point] : call.game.controls()) {
        Json control = Json::object({{"path", path}, {"label", label}, {"x", point.x}, {"y", point.y}});
        if (!handler.empty()) control.set("handler", handler);
        list.push(std::move(control));
    }
    call.answer.set("controls", std::move(list));
}

// Looks ahead on a copy, so that the name is still whole if this is no point. Only two leading
// numbers make a pixel: "tap 120 40" is one, while "tap 5" and "tap 2 Players" look for a control
// of that name. A bare "tap" fails when the copy is asked for its first word.
void tap(Call& call) {
    Words afterFirst = call.words;
    afterFirst.word();
    if (!call.words.startsWithNumber() || !afterFirst.startsWithNumber()) return call.game.tap(call.words.rest());
    const Vec2 point = call.words.point();
    call.words.end();
    call.game.tap(point);
}

void drag(Call& call) {
    // The two declarations are evaluated in order, so the first pair of numbers is where the
    // finger starts.
    const Vec2 from = call.words.point(), to = call.words.point();
    call.words.end();
    call.game.drag(from, to);
}

void key(Call& call) {
    if (call.words.isEmpty()) fail("which key?");
    // A name may hold blanks: "Left Shift".
    const std::string text = call.words.rest();
    // The blank before the suffix matters: "Left Shift down" holds Left Shift, whereas "key down"
    // leaves just "down", which is taken as the name of a key.
    const bool isDown = text.ends_with(" down");
    if (!isDown && !text.ends_with(" up")) return call.game.key(text);
    // Cuts at the last blank, which leaves the blanks within the name alone, and trims any that
    // stood before the suffix.
    call.game.key(std::string(trim(std::string_view(text).substr(0, text.rfind(' ')))), isDown);
}

// Turns the remaining words into the one argument that the handler takes. A number or a bool
// consumes a single word and leaves extra ones for the caller to refuse, while a string or an
// object name takes the whole rest, blanks included. A string may be empty.
Argument argumentFor(const Operation& handler, Words& words) {
    switch (handler.takes) {
        case Operation::Takes::Nothing: return {};
        case Operation::Takes::Number: return words.number();
        case Operation::Takes::String: return words.rest();
        case Operation::Takes::Bool: {
            const std::string word = words.word();
            if (word != "true" && word != "false") fail(word + " is neither true nor false");
            return word == "true";
        }
        case Operation::Takes::Object: {
            const std::string name = words.rest();
            const auto found = Object::findAll(name, Search::All);
            if (found.empty()) fail("there is no object " + name);
            // When several objects share the name, the first one found is used.
            return found.front();
        }
    }
    return {};
}

void invoke(Call& call) {
    const std::string className = call.words.word(), name = call.words.word();
    const ComponentClass* type = findComponentClass(className);
    // An unknown class and an unknown handler end in the same error, which names both.
    const Operation* handler = type ? type->findHandler(name) : nullptr;
    if (!handler) fail(concat("there is no handler ", className, "::", name));
    const Argument argument = argumentFor(*handler, call.words);
    // Checked after the conversion, since only the handler's kind tells how many words belong to
    // it.
    call.words.end();
    call.game.invoke(className, name, argument);
}

void send(Call& call) {
    const std::string className = call.words.word(), method = call.words.word();
    call.game.send(className, method, call.words.rest());
}

void calls(Call& call) {
    Json list = Json::array();
    for (const auto& [className, method, arguments] : call.game.android().takeCalls()) {
        list.push(Json::object({{"class", className}, {"method", method}, {"args", arguments}}));
    }
    call.answer.set("calls", std::move(list));
}

void monkey(Call& call) {
    // Each command makes a new Monkey from the session's seed, rather than carrying on from the
    // last one.
    const Json report = Monkey(call.game, call.game.options.seed).run(onlyCount(call)).toJson();
    for (const auto& [key, value] : report.members()) call.answer.set(key, value);
}

void campaign(Call& call) {
    // No argument means all main chapters, whereas an explicit 0 is passed on as 0.
    const int chapters = call.words.isEmpty() ? Data::mainChapterCount : onlyCount(call);
    const Json report = Campaign(call.game).run(chapters).toJson();
    for (const auto& [key, value] : report.members()) call.answer.set(key, value);
}

void shot(Call& call) {
    if (call.words.isEmpty()) fail("to which file?");
    const FrameCost cost = call.game.shot(call.words.rest());
    call.answer.set("drawCalls", cost.drawCalls);
    call.answer.set("triangles", cost.triangles);
}

// The order here is the order of the help text. A name must be unique, because the search stops at
// the first match. An entry with empty arguments needs no check in its function; any other has to
// refuse surplus words itself, through onlyCount or end, or take them all with rest.
const Command commands[] = {
    {"frames", "N", "takes N steps", [](Call& call) { call.game.frames(onlyCount(call)); }},
    {"state", "", "the game at a glance", state},
    {"controls", "", "each control that a finger would reach", controls},
    {"texts", "", "every visible text", [](Call& call) { call.answer.set("texts", listOf(call.game.texts())); }},
    {"tap", "NAME | X Y", "a touch on a control (by path, handler or label) or on a pixel from the top left", tap},
    {"drag", "X Y X Y", "a finger from one pixel to another", drag},
    {"key", "NAME [down|up]", "a key by its SDL name; Escape is the back key", key},
    {"type", "TEXT", "types into the text input", [](Call& call) { call.game.type(call.words.rest()); }},
    {"invoke", "CLASS HANDLER [ARG]", "runs a listed handler", invoke},
    {"send", "CLASS METHOD [TEXT]", "queues a message from the Android side", send},
    {"calls", "", "the new calls to the Android side", calls},
    {"prefs", "", "the committed preferences", [](Call& call) { call.answer.set("prefs", call.game.prefs()); }},
    {"log", "", "the console's new lines", [](Call& call) { call.answer.set("lines", listOf(call.game.takeLog())); }},
    {"chapter", "I", "starts that chapter", [](Call& call) { call.game.chapter(onlyCount(call)); }},
    {"endless", "", "starts the endless waves", [](Call& call) { call.game.endless(); }},
    {"stages", "", "starts the chain of stages", [](Call& call) { call.game.stages(); }},
    {"autoplay", "N", "lets the bot play for at most N steps", autoplay},
    {"restart", "", "quits, and starts again on the same save", [](Call& call) { call.game.restart(); }},
    {"monkey", "N", "N steps of random touches, keys, pauses and odd answers, then back to the title", monkey},
    {"campaign", "[N]",
     "from the title of an empty save, wins the first N main chapters (all) as a player who never pays", campaign},
    {"shot", "FILE", "draws the current step to a PNG", shot},
};

}  // namespace

Json answerCommand(Session& game, std::string_view line) try {
    Call call{game, Words(line)};
    // A blank line gives an empty name, which matches no entry and is reported like any unknown
    // command.
    const std::string name = call.words.isEmpty() ? "" : call.words.word();
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) fail("there is no command \"" + name + "\"");
    if (command->arguments.empty()) call.words.end();
    command->run(call);
    return call.answer;
} catch (const std::exception& error) {
    // Whatever the command had already put into its answer is dropped, and only the error is
    // returned.
    return Json::object({{"ok", false}, {"error", error.what()}});
}

std::string describeCommands() {
    constexpr std::size_t meaningColumn = 30;
    std::string text;
    for (const Command& command : commands) {
        std::string line = concat("  ", command.name, " ", command.arguments);
        // Pads to the column, or by one blank if the line already reaches it, so the arguments and
        // the meaning never touch.
        line.resize(std::max(meaningColumn, line.size() + 1), ' ');
        text += concat(line, command.meaning, "\n");
    }
    return text;
}

}  // namespace ember

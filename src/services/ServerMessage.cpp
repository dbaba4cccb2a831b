/*
 * Checks and converts the Android side's messages, with one exception type as the way out. The
 * readers call reject on bad input, which throws Malformed through the body up to handle, where it
 * becomes a console line. Callers can therefore use each returned value without a check of their
 * own.
 */
#include "services/ServerMessage.h"

#include <stdexcept>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember::ServerMessage {
namespace {

// Local to this file, so that handle catches just what reject throws; any other exception passes
// through handle.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// As JSON, so that no line break in it makes a second console line.
std::string inQuotes(std::string_view text) {
    return Json(std::string(text)).dump();
}

}  // namespace

void handle(std::string_view messageName, const std::function<void()>& body) try {
    body();
} catch (const Malformed& problem) {
    Console::error(concat("malformed message ", messageName, ": ", problem.what()));
}

void read(std::string_view messageName, std::string_view text, const std::function<void(const Json&)>& body) {
    handle(messageName, [&] {
        // The parsed message lives until the body returns, so references got from member or
        // listMember must not be kept longer.
        const std::optional<Json> message = Json::parse(text);
        if (!message || !message->isObject()) reject("it is not a JSON object");
        body(*message);
    });
}

void reject(std::string_view problem) {
    throw Malformed(std::string(problem));
}

const Json& member(const Json& object, std::string_view key) {
    const Json* value = object.find(key);
    // Only a missing key is refused here; a member that is present but null is returned, and text
    // then rejects it.
    if (!value) reject(concat("it lacks \"", key, "\""));
    return *value;
}

std::string text(const Json& value) {
    if (value.isString()) return value.asString();
    if (!value.isNumber() && !value.isBool()) reject("a value is neither a text nor a number");
    return value.dump();
}

int integer(std::string_view text) {
    const std::optional<int> value = parseInt(text);
    if (!value) reject(inQuotes(text) + " is not an integer");
    return *value;
}

double number(std::string_view text) {
    const std::optional<double> value = parseDouble(text);
    if (!value) reject(inQuotes(text) + " is not a number");
    return *value;
}

Table<std::string> pieces(std::string_view text, int atLeast) {
    Table<std::string> all = split(text, '_');
    // More pieces than asked for are accepted: with atLeast 2, "3_20_7" yields three pieces, while
    // "3" is rejected.
    if (all.count() < atLeast) reject(concat(inQuotes(text), " has fewer than ", atLeast, " pieces"));
    return all;
}

const Json::Items& listMember(const Json& object, std::string_view key) {
    const Json& list = member(object, key);
    if (!list.isArray()) reject(inQuotes(key) + " is not a list");
    return list.items();
}

}  // namespace ember::ServerMessage

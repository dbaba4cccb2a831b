#include "services/ServerMessage.h"

#include <stdexcept>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember::ServerMessage {
namespace {

class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

void read(std::string_view messageName, std::string_view text, const std::function<void(const Json&)>& handle) {
    try {
        const std::optional<Json> message = Json::parse(text);
        if (!message || !message->isObject()) reject("it is not a JSON object");
        handle(*message);
    } catch (const Malformed& problem) {
        Console::error(concat("malformed message ", messageName, ": ", problem.what()));
    }
}

void reject(std::string_view problem) {
    throw Malformed(std::string(problem));
}

const Json& member(const Json& object, std::string_view key) {
    const Json* value = object.find(key);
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
    // Quoted as JSON, so that no line break in it makes a second line.
    if (!value) reject(Json(std::string(text)).dump() + " is not an integer");
    return *value;
}

}  // namespace ember::ServerMessage

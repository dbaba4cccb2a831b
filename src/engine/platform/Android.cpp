/*
 * Carries calls from the game to the current AndroidSide and messages back to components. Calls
 * run at once, and their failures become console lines and empty answers; messages wait in a
 * locked inbox until `deliver` hands them out. `open` has to come before handles are made, since
 * an AndroidClass looks for its class only when constructed.
 */
#include "engine/platform/Android.h"

#include <mutex>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

struct Message {
    std::string objectName, method, text;
};

Static<std::shared_ptr<AndroidSide>> currentSide;

std::mutex inboxLock;
std::vector<Message> inbox;

std::vector<Message> takeMessages() {
    const std::lock_guard guard(inboxLock);
    // The lock is released before anything is dispatched, so a receiver may itself call
    // `sendMessage`; its message waits for the next `deliver`.
    return std::exchange(inbox, {});
}

void dispatch(const Message& message) {
    const std::string address = concat(message.objectName, ".", message.method);
    std::vector<Ref<Component>> receivers;
    for (const Ref<Object>& object : Object::findAll(message.objectName)) {
        for (const auto& component : object->components()) {
            if (component->type().findMessage(message.method)) receivers.emplace_back(component.get());
        }
        // Objects of that name without a receiver are passed over, and the first with one ends the
        // search. All its receivers are gathered before any is called, so a handler cannot disturb
        // the walk over the components.
        if (!receivers.empty()) break;
    }
    if (receivers.empty()) Console::warn(concat("nothing receives the message ", address));

    for (const Ref<Component>& receiver : receivers) {
        guarded(address, [&] { receiver->type().findMessage(message.method)->call(*receiver, message.text); });
    }
}

}  // namespace

AndroidClass::AndroidClass(std::string_view name) {
    if (Android::side() && Android::side()->hasClass(name)) name_ = name;
}

AndroidAnswer AndroidClass::callWith(std::string_view method, const Json::Items& arguments) const {
    const std::string address = concat(name_, ".", method);
    // The side is checked again because it may have been replaced or closed since the handle was
    // made.
    if (name_.empty() || !Android::side()) {
        Console::error(concat("no Android class to call ", method, " on"));
        return {};
    }
    try {
        return {address, Android::side()->call(name_, method, arguments)};
    } catch (const std::exception& problem) {
        Console::error(concat("the Android call ", address, " failed: ", problem.what()));
        return {};
    }
}

bool AndroidAnswer::holds(bool (Json::*isKind)() const, std::string_view kind) const {
    // No answer and a null answer fall back silently. Only a value of another kind writes a line:
    // `asInt(7)` on the text "3" logs it and gives 7.
    if (!value_ || value_->isNull()) return false;
    if (((*value_).*isKind)()) return true;
    Console::error(concat("the Android call ", address_, " answered ", value_->dump(), ", not ", kind));
    return false;
}

std::string AndroidAnswer::asString() const {
    return holds(&Json::isString, "a text") ? value_->asString() : std::string();
}

int AndroidAnswer::asInt(int otherwise) const {
    return holds(&Json::isNumber, "a number") ? value_->asInt() : otherwise;
}

bool AndroidAnswer::asBool() const {
    return holds(&Json::isBool, "true or false") && value_->asBool();
}

void Android::sendMessage(std::string objectName, std::string method, std::string text) {
    const std::lock_guard guard(inboxLock);
    inbox.push_back({std::move(objectName), std::move(method), std::move(text)});
}

AndroidSide* Android::side() {
    return currentSide->get();
}

bool Android::coversGame() {
    return side() && side()->coversGame();
}

void Android::open(std::shared_ptr<AndroidSide> side) {
    // Drops what was queued before this side came. Doing it first keeps the messages that
    // `onAttach` sends.
    takeMessages();
    // Set before `onAttach`, so that code called from there already finds the new side.
    currentSide = side;
    if (side) side->onAttach();
}

void Android::deliver() {
    if (side()) guarded("Android side", [] { side()->onStep(); });
    // The inbox is emptied after `onStep`, so messages queued there go out in this same call.
    for (const Message& message : takeMessages()) dispatch(message);
}

}  // namespace ember

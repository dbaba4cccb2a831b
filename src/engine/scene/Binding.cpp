/*
 * Turns the calls written in scene data into bindings and makes them when an event fires. Loading
 * resolves the class, handler and target once, so that a wrong name rejects the data instead of
 * failing at first use; a binding without a handler is the object switch. Firing runs the
 * bindings, then the listeners, each guarded by itself. For a copy, remap passes every reference
 * that a binding holds through the given mapping.
 */
#include "engine/scene/Binding.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace ember {
namespace {

constexpr std::string_view switchCall = "setActive";

struct WrittenCall {
    std::string call;
    Ref<Object> on;
    Json arg;
    SCENE_FIELDS(call, on, arg)
};

template <class T>
Argument loadAs(const FieldSource& source) {
    T value{};
    loadValue(value, source);
    return value;
}

// Empty when scene data gives no argument, which makes invoke pass on the event's own.
Argument loadArgument(Operation::Takes takes, const FieldSource& source) {
    if (source.json().isNull()) return {};
    switch (takes) {
        case Operation::Takes::Bool: return loadAs<bool>(source);
        case Operation::Takes::Number: return loadAs<double>(source);
        case Operation::Takes::String: return loadAs<std::string>(source);
        case Operation::Takes::Object: return loadAs<Ref<Object>>(source);
        case Operation::Takes::Nothing: break;
    }
    source.reject("the handler takes no argument");
}

Component* componentOf(const Object& object, const ComponentClass& type) {
    for (const auto& component : object.components()) {
        // Compares the class itself, so a component of a derived class does not match.
        if (&component->type() == &type) return component.get();
    }
    return nullptr;
}

}  // namespace

void Binding::load(const FieldSource& source) {
    WrittenCall written;
    loadValue(written, source);
    if (written.call == switchCall) {
        if (!written.on) source.reject("needs the object to switch in \"on\"");
        object_ = written.on;
        argument_ = loadArgument(Operation::Takes::Bool, source.member("arg"));
        return;
    }

    const auto separator = written.call.find("::");
    if (separator == std::string::npos) source.reject(concat("needs Class::handler, not \"", written.call, '"'));
    // "Door::open" gives the class Door and, two characters past the separator, the handler open.
    // The steps from here on rely on reject not returning.
    const std::string className = written.call.substr(0, separator);
    const ComponentClass* type = findComponentClass(className);
    if (!type) source.reject(concat("there is no class ", className));
    handler_ = type->findHandler(written.call.substr(separator + 2));
    if (!handler_) source.reject(concat(written.call, " is not a listed handler"));
    component_ = written.on ? componentOf(*written.on, *type) : source.nearest(*type);
    if (!component_) source.reject(concat("finds no ", className, " to call"));
    argument_ = loadArgument(handler_->takes, source.member("arg"));
}

void Binding::remap(const Remap& remap) {
    remap(object_);
    remap(component_);
    if (auto* object = std::get_if<Ref<Object>>(&argument_)) remap(*object);
}

void Binding::invoke(const Argument& fromEvent) const {
    // A value from scene data wins: with `arg: false`, an event that sends true still switches the
    // object off.
    const Argument& argument = std::holds_alternative<std::monostate>(argument_) ? fromEvent : argument_;
    if (handler_) {
        handler_->call(*component_, argument);
    } else if (const bool* isActive = std::get_if<bool>(&argument)) {
        object_->setActive(*isActive);
    } else {
        detail::failArgument();
    }
}

std::string Binding::name() const {
    if (!handler_) return std::string(switchCall);
    return concat(component_ ? component_->type().name : "", "::", handler_->name);
}

void Event::fire(const Argument& argument) const {
    // Copied, because a call may change the lists.
    for (const Binding& binding : std::vector(bindings_)) guarded(binding.name(), [&] { binding.invoke(argument); });
    // Copied only after the bindings have run, so a listener that one of them adds is called in
    // this same firing.
    for (const auto& listener : std::vector(listeners_)) guarded("a control's listener", listener);
}

void Event::load(const FieldSource& source) {
    bindings_.clear();
    if (source.json().isArray()) {
        loadValue(bindings_, source);
    } else if (!source.json().isNull()) {
        bindings_.emplace_back().load(source);
    }
}

void Event::remap(const Remap& remap) {
    // A listener's captures cannot be remapped and might still refer to the original.
    listeners_.clear();
    for (Binding& binding : bindings_) binding.remap(remap);
}

}  // namespace ember

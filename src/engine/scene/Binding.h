#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Ref.h"

namespace ember {

class Component;
class FieldSource;
class Remap;
struct Operation;

using Argument = std::variant<std::monostate, bool, double, std::string, Ref<Object>>;

/// One call that scene data binds: `{ call: "Class::handler", arg: 3, on: "Object" }`. Without `on`, the target is
/// the nearest `Class` around the control. `{ call: "setActive", arg: false, on: "Object" }` switches an object.
class Binding {
public:
    /// `fromEvent` is passed to a handler that takes an argument for which scene data gave none.
    void invoke(const Argument& fromEvent = {}) const;
    /// "Class::handler".
    std::string name() const;

    void load(const FieldSource& source);
    void remap(const Remap& remap);

private:
    Ref<Object> object_;
    Ref<Component> component_;
    const Operation* handler_ = nullptr;
    Argument argument_;
};

/// What happens when a control is used: the calls of scene data (one, or a list), then those that code has added.
class Event {
public:
    /// Each call fails on its own.
    void fire(const Argument& argument = {}) const;
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeListeners() { listeners_.clear(); }
    const std::vector<Binding>& bindings() const { return bindings_; }
    bool isEmpty() const { return bindings_.empty() && listeners_.empty(); }

    void load(const FieldSource& source);
    /// A copy has the bindings and none of the listeners.
    void remap(const Remap& remap);

private:
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace ember

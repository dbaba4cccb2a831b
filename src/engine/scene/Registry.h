#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Makes a component class known to scene data. It stands in the class's source file, which must include the headers
/// of the classes that the listed fields refer to.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name) \
    [[maybe_unused]] static const bool EMBER_JOIN(isRegistered, __COUNTER__) = ::ember::registerComponent<Class>(name);
#define EMBER_JOIN(a, b) EMBER_JOIN_NOW(a, b)
#define EMBER_JOIN_NOW(a, b) a##b

namespace ember {

/// A listed handler or message of a component class.
struct Operation {
    enum class Takes { Nothing, Bool, Number, String, Object };

    std::string_view name;
    Takes takes;
    /// Fails if the argument is not of the kind that the operation takes.
    void (*call)(Component& target, const Argument& argument);
};

/// All that the engine knows of a component class.
struct ComponentClass {
    std::string_view name;
    const std::type_info& cppType;
    std::unique_ptr<Component> (*make)();
    const FieldTable& (*fields)();
    std::vector<Operation> handlers;
    std::vector<Operation> messages;
    bool hasFrameStep;
    bool hasAfterFrameStep;
    bool stepsFirst;
    bool watchesMoves;
    bool hasContactCallbacks;

    const Operation* findHandler(std::string_view handler) const;
    const Operation* findMessage(std::string_view message) const;
};

/// By the name that scene data uses; null pointer if there is none.
const ComponentClass* findComponentClass(std::string_view name);
std::vector<const ComponentClass*> componentClasses();

namespace detail {

void addComponentClass(ComponentClass type);
/// For messages: without namespace and pointer.
std::string plainName(const std::type_info& type);
[[noreturn]] void failArgument();

template <class Parameter>
using ArgumentFor =
    std::conditional_t<(Number<Parameter> && !std::same_as<Parameter, bool>) || std::is_enum_v<Parameter>, double,
                       std::conditional_t<std::same_as<Parameter, std::string_view>, std::string, Parameter>>;

template <class T>
struct OperationList {
    std::vector<Operation> operations;

    template <auto method>
    void add(std::string_view name) {
        describe<method>(name, method);
    }

    template <auto method, class Result, class Owner>
    void describe(std::string_view name, Result (Owner::*)()) {
        operations.push_back({name, Operation::Takes::Nothing,
                              [](Component& target, const Argument&) { (static_cast<T&>(target).*method)(); }});
    }

    template <auto method, class Result, class Owner, class Parameter>
    void describe(std::string_view name, Result (Owner::*)(Parameter)) {
        using Wanted = std::remove_cvref_t<Parameter>;
        using Held = ArgumentFor<Wanted>;
        const auto call = [](Component& target, const Argument& argument) {
            const Held* held = std::get_if<Held>(&argument);
            if (!held) failArgument();
            if constexpr (std::same_as<Wanted, int> || std::is_enum_v<Wanted>) {
                (static_cast<T&>(target).*method)(static_cast<Wanted>(toInt(*held)));
            } else {
                (static_cast<T&>(target).*method)(static_cast<Wanted>(*held));
            }
        };
        operations.push_back({name, static_cast<Operation::Takes>(Argument(Held()).index()), call});
    }
};

}  // namespace detail

// A callback that `T` does not override still has `Component` in its type.
#define EMBER_OVERRIDES(callback) \
    !requires { requires std::same_as<decltype(&T::callback), decltype(&Component::callback)>; }

template <class T>
bool registerComponent(std::string_view name) {
    detail::OperationList<T> handlers, messages;
    if constexpr (requires { T::template listHandlers<T>(handlers); }) T::template listHandlers<T>(handlers);
    if constexpr (requires { T::template listMessages<T>(messages); }) T::template listMessages<T>(messages);
    detail::addComponentClass({
        .name = name,
        .cppType = typeid(T),
        .make = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); },
        .fields = []() -> const FieldTable& {
            static const FieldTable table = [] {
                T sample;
                return FieldTable(sample, static_cast<Component*>(&sample));
            }();
            return table;
        },
        .handlers = std::move(handlers.operations),
        .messages = std::move(messages.operations),
        .hasFrameStep = EMBER_OVERRIDES(onFrame),
        .hasAfterFrameStep = EMBER_OVERRIDES(onAfterFrame),
        .stepsFirst = T::stepsFirst,
        .watchesMoves = EMBER_OVERRIDES(onMoved),
        .hasContactCallbacks = EMBER_OVERRIDES(onTriggerEnter) || EMBER_OVERRIDES(onTriggerStay) ||
                               EMBER_OVERRIDES(onTriggerExit) || EMBER_OVERRIDES(onCollisionEnter),
    });
    return true;
}

#undef EMBER_OVERRIDES

}  // namespace ember

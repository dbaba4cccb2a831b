/*
 * Keeps the table of component classes that scene data and `Object::add` look up, by name or by
 * C++ type. `registerComponent` fills it through `addComponentClass`, usually while static
 * variables are being initialised.
 */
#include "engine/scene/Registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

// `byName` owns the entries and `byType` points into it, which works because a map's entries keep
// their address when others are added. The keys are views, so a class name must outlive the table.
struct Classes {
    std::map<std::string_view, ComponentClass> byName;
    std::unordered_map<std::type_index, const ComponentClass*> byType;
};

// Built on first use, as registrations in other source files may run before this file's own
// statics are set up.
Classes& classes() {
    static Classes all;
    return all;
}

const Operation* findOperation(const std::vector<Operation>& operations, std::string_view name) {
    const auto found = std::ranges::find(operations, name, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

}  // namespace

const Operation* ComponentClass::findHandler(std::string_view handler) const {
    return findOperation(handlers, handler);
}

const Operation* ComponentClass::findMessage(std::string_view message) const {
    return findOperation(messages, message);
}

const ComponentClass* findComponentClass(std::string_view name) {
    const auto found = classes().byName.find(name);
    return found == classes().byName.end() ? nullptr : &found->second;
}

// Matches the exact type only; a base class of a registered one is not found.
const ComponentClass& componentClass(const std::type_info& type) {
    const auto found = classes().byType.find(type);
    if (found == classes().byType.end()) fail(concat(detail::plainName(type), " is not a registered component"));
    return *found->second;
}

std::vector<const ComponentClass*> componentClasses() {
    std::vector<const ComponentClass*> all;
    for (const auto& [name, type] : classes().byName) all.push_back(&type);
    return all;
}

void detail::addComponentClass(ComponentClass type) {
    const std::string_view name = type.name;
    const auto [entry, isNew] = classes().byName.emplace(name, std::move(type));
    if (!isNew) fail(concat("two component classes are named ", name));
    classes().byType.emplace(entry->second.cppType, &entry->second);
}

// "ember::Object*" loses all up to the last colon and then the "*", leaving "Object". Without a
// colon `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is cut in front. If demangling
// fails, the raw name is used.
std::string detail::plainName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = full ? full.get() : type.name();
    name.remove_prefix(name.rfind(':') + 1);
    return std::string(name.substr(0, name.find_first_of(" *")));
}

void detail::failArgument() {
    fail("the handler takes another kind of argument");
}

}  // namespace ember

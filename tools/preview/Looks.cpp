/*
 * Reduces scene data to a tree that the engine can build by itself. The walk in looksOf is
 * recursive: it follows an include, starts from the reduced template where there is a copy, then
 * lays the tree's own members over that. Components are filtered at each level, and no state is
 * kept between calls.
 */
#include "preview/Looks.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// An array counts as bound if one of its elements does, however deeply arrays are nested; a "call"
// further down inside a plain object is not looked for.
bool isBoundCall(const Json& value) {
    return value.isArray() ? std::ranges::any_of(value.items(), isBoundCall) : value.find("call") != nullptr;
}

Json engineComponents(const Json& components) {
    Json kept = Json::array();
    for (Json component : components.items()) {
        // This program is linked without the game, so the registry holds the engine's classes alone.
        if (component.isNull() || !findComponentClass(component["class"].asString())) continue;
        // An engine class, so the registry test above lets it through.
        if (component["class"] == "Rigidbody") continue;
        std::erase_if(component.members(), [](const auto& member) { return isBoundCall(member.second); });
        kept.push(std::move(component));
    }
    return kept;
}

}  // namespace

Json templateData(std::string_view name) {
    const auto slash = name.rfind('/');
    // With "a/b/C" the file is templates/a/b.json and the member C. Without a slash, npos + 1
    // wraps to 0, so the whole name serves as both.
    const std::string_view member = name.substr(slash + 1);
    Json tree = Content::read(concat("templates/", name.substr(0, slash), ".json"))[member];
    if (tree.isNull()) fail(concat("there is no template ", name));
    if (!tree.find("name")) tree.set("name", std::string(member));
    return tree;
}

Json looksOf(const Json& tree) {
    if (tree.isNull()) return tree;
    // The included file stands in for the whole tree; members beside "include" are not read.
    if (const Json* file = tree.find("include")) return looksOf(Content::read(file->asString() + ".json"));

    // The first character of the reference is cut off before the lookup.
    Json looks = tree.find("copy") ? looksOf(templateData(tree["copy"].asString().substr(1))) : Json::object();
    for (const auto& [key, value] : tree.members()) {
        if (key == "components") {
            // Replaces the template's list as a whole, as "children" does below; the two are not
            // merged.
            looks.set(key, engineComponents(value));
        } else if (key == "children") {
            Json& children = looks.set(key, Json::array());
            for (const Json& child : value.items()) children.push(looksOf(child));
        } else if (key != "copy") {
            looks.set(key, value);
        }
    }
    return looks;
}

}  // namespace ember

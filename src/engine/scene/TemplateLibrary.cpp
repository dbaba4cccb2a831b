/*
 * Builds each template's tree on first request and keeps it under its name. An entry can be found
 * once its objects exist but before its fields are loaded, which is what lets templates refer to
 * each other in a circle.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/TreeLoader.h"

namespace ember {

TemplateLibrary& TemplateLibrary::current() {
    return perGame<TemplateLibrary>();
}

Object& TemplateLibrary::find(std::string_view name) {
    // Map entries stay in place, so both references survive nested loads that add more templates.
    auto& [key, entry] = *templates_.try_emplace(std::string(name)).first;
    if (!entry.object) load(key, entry);
    return *entry.object;
}

const Object& TemplateLibrary::findWhole(std::string_view name) {
    const Object& object = find(name);
    if (!templates_.find(name)->second.isWhole) fail(concat("the template ", name, " is needed to load itself"));
    return object;
}

void TemplateLibrary::load(const std::string& name, Entry& entry) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) fail(concat("a template is named file/name, not ", name));
    // The last slash divides the name: `enemies/flying/bat` is the member `bat` of
    // `templates/enemies/flying.json`.
    const std::string file = concat("templates/", name.substr(0, slash), ".json");
    const std::string key = name.substr(slash + 1);
    if (!files_.contains(file)) files_.emplace(file, Content::read(file));
    Json& trees = files_.at(file);
    if (trees[key].isNull()) fail(concat(file, " has no template ", key));

    // Taken out while it loads, so that a tree that contains a copy of itself ends as a missing template.
    Json tree = trees[key];
    trees.set(key, {});
    try {
        TreeLoader loader;
        entry.object = loader.addTree(tree, file, key);
        loader.loadFields();
        // Otherwise the loader's destructor would erase the tree.
        loader.release();
        entry.isWhole = true;
    } catch (...) {
        // Put back so that another attempt finds the data again.
        trees.set(key, std::move(tree));
        throw;
    }
}

}  // namespace ember

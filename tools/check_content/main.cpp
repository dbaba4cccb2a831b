// check_content CONTENT [CODE...]: loads every level and template, and fails on what the game would reject, or on a
// component class that neither the content nor the code in the folders CODE ever makes: each class has a use in the
// shipped levels, or else in a test level that a test plays. The classes that a downloaded level may carry are exactly
// those that the game's own levels carry, and each level that the bundle brings passes the bundle's rules.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>

#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "services/download/BundleRules.h"

namespace ember {
namespace {

using ClassNames = std::set<std::string_view>;

void addClasses(ClassNames& classes, const Object& tree) {
    for (const auto& component : tree.components()) classes.insert(component->type().name);
    for (const Object* child : tree.children()) addClasses(classes, *child);
}

void strikeOffUsed(ClassNames& unused, const Object& tree) {
    for (const auto& component : tree.components()) unused.erase(component->type().name);
    for (const Object* child : tree.children()) strikeOffUsed(unused, *child);
}

/// Code makes a component with `add<Class>`, or from scene data that it holds as text.
bool makes(const std::string& code, std::string_view className) {
    const std::string name(className);
    const std::string cppName = name.substr(name.rfind('.') + 1);
    return code.find("add<" + cppName + ">") != code.npos || code.find(R"("class": ")" + name + '"') != code.npos;
}

void strikeOffMadeByCode(ClassNames& unused, const char* folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        std::erase_if(unused, [code = text.str()](std::string_view name) { return makes(code, name); });
    }
}

/// The game's own levels: neither the first scene, which holds the managers, nor the levels that only tests play.
bool isOwnLevel(const std::string& name) {
    return name != Launch::firstLevel && name.find('/') == std::string::npos;
}

std::string joined(const ClassNames& names) {
    std::string text;
    for (std::string_view name : names) text.append(" ").append(name);
    return text;
}

bool checkLevelClasses() {
    ClassNames carried;
    for (const std::string& name : Content::list("levels", ".json")) {
        if (!isOwnLevel(name)) continue;
        Levels::check(name, Content::read(concat("levels/", name, ".json")), [&](const std::vector<Object*>& trees) {
            for (const Object* tree : trees) addClasses(carried, *tree);
        });
    }
    const ClassNames listed(BundleRules::levelClasses().begin(), BundleRules::levelClasses().end());
    ClassNames unlisted, uncarried;
    std::ranges::set_difference(carried, listed, std::inserter(unlisted, unlisted.end()));
    std::ranges::set_difference(listed, carried, std::inserter(uncarried, uncarried.end()));
    if (!unlisted.empty()) {
        std::fprintf(stderr, "error: levels carry classes that a downloaded level may not:%s\n",
                     joined(unlisted).c_str());
    }
    if (!uncarried.empty()) {
        std::fprintf(stderr, "error: a downloaded level may carry classes that no level does:%s\n",
                     joined(uncarried).c_str());
    }
    if (!unlisted.empty() || !uncarried.empty()) {
        std::fputs("error: BundleRules.cpp lists the classes that a downloaded level may carry\n", stderr);
        return false;
    }
    const Json downloaded = Content::read("bundle.json");
    for (const Json& name : downloaded.items()) {
        BundleRules::check(name.asString(), Content::read(concat("levels/", name.asString(), ".json")));
    }
    return true;
}

bool checkContent(const char* content, std::span<char*> codeFolders) {
    const Engine engine({.contentFolder = content});
    ClassNames unused;
    for (const ComponentClass* type : componentClasses()) unused.insert(type->name);

    const auto problems = Content::check([&](const Object& tree) { strikeOffUsed(unused, tree); });
    for (const std::string& problem : problems) std::fprintf(stderr, "error: %s\n", problem.c_str());
    if (!problems.empty()) return false;

    for (const char* folder : codeFolders) strikeOffMadeByCode(unused, folder);
    if (unused.empty()) return checkLevelClasses();
    std::string names;
    for (std::string_view name : unused) names.append(" ").append(name);
    std::fprintf(stderr, "error: nothing uses these %zu classes:%s\n", unused.size(), names.c_str());
    return false;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try {
    if (argc < 2) {
        std::fputs("usage: check_content CONTENT [CODE...]\n", stderr);
        return EXIT_FAILURE;
    }
    return ember::checkContent(argv[1], {argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "check_content: %s\n", error.what());
    return EXIT_FAILURE;
}

/*
 * Turns content names into files on disk, parses them as JSON and passes scene data on to be
 * built. `read` and `exists` both go through `locate`, which walks the mounted folders in order;
 * that list, the names already found and the parsed project are kept per game. `open` has to run
 * before `project` has anything loaded to give. `instantiate` admits what it builds to the scene,
 * while `check` builds levels and templates just to collect their errors.
 */
#include "engine/scene/Content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/TreeLoader.h"

namespace ember::Content {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::vector<std::string> searched;  // the game's own is last
    std::set<std::string, std::less<>> knownFiles;
    Json project;
};

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

void open(std::string folder) {
    mount(std::move(folder));
    perGame<Folders>().project = read("project.json");
}

void mount(std::string folder) {
    auto& searched = perGame<Folders>().searched;
    // A new folder goes to the front, so its files hide those of the same name in folders mounted
    // earlier. One that is already listed keeps its place.
    if (std::ranges::find(searched, folder) == searched.end()) searched.insert(searched.begin(), std::move(folder));
}

std::string locate(std::string_view file) {
    // Downloaded levels name files too, and must not reach outside the content.
    if (file.find("..") != std::string_view::npos) return {};
    // Without a hit this ends as the path tried last, not as an empty one. A result therefore does
    // not prove that the file exists: `exists` tests it again, and `readAt` fails on opening it.
    std::string path;
    for (const std::string& folder : perGame<Folders>().searched) {
        path = concat(folder, '/', file);
        if (isFile(path)) break;
    }
    return path;
}

bool exists(std::string_view file) {
    auto& known = perGame<Folders>().knownFiles;
    // Only hits are remembered. A file that is missing now may come with a later `mount`, so a
    // miss goes to the disk again each time.
    if (known.contains(file)) return true;
    if (!isFile(locate(file))) return false;
    known.emplace(file);
    return true;
}

Json readAt(const std::string& path, std::string_view file) {
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) fail(concat("there is no file ", file));
    std::ostringstream text;
    text << stream.rdbuf();
    std::string problem;
    auto json = Json::parse(text.view(), &problem);
    if (!json) fail(concat(file, ": ", problem));
    return std::move(*json);
}

Json read(std::string_view file) {
    return readAt(locate(file), file);
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges a file that several folders have. For the folder
    // `levels`, levels/cave/one.json becomes cave/one.
    std::set<std::string> names;
    for (const std::string& root : perGame<Folders>().searched) {
        const fs::path top = fs::path(root) / folder;
        // Not every mounted folder needs this subfolder; with the error code a missing one yields
        // no entries instead of throwing.
        std::error_code noSuchFolder;
        for (const auto& entry : fs::recursive_directory_iterator(top, noSuchFolder)) {
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(top).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

const Json& project() {
    return perGame<Folders>().project;
}

Template findTemplate(std::string_view name) {
    return TemplateLibrary::current().find(name);
}

Ref<Object> instantiate(const Json& tree, std::string_view label) {
    TreeLoader loader;
    const Ref<Object> top = loader.addTree(tree, label);
    loader.loadFields();
    // Reached only if building and loading both succeeded, so a rejected tree never gets into the
    // scene.
    Scene::current().admit(loader.release());
    return top;
}

std::vector<std::string> check(const std::function<void(const Object&)>& inspect) {
    std::vector<std::string> problems;
    const auto attempt = [&](auto load) {
        try {
            load();
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
    };
    for (const std::string& file : list("templates", ".json")) {
        attempt([&] {
            const Json trees = read(concat("templates/", file, ".json"));
            if (!trees.isObject()) fail(concat("templates/", file, ".json: needs templates by name"));
            for (const auto& member : trees.members()) {
                // The inner attempt keeps one bad template from hiding its siblings; the outer one
                // catches a file that cannot be read at all.
                attempt([&] { inspect(*findTemplate(concat(file, '/', member.first))); });
            }
        });
    }
    for (const std::string& name : list("levels", ".json")) {
        attempt([&] {
            const std::string file = concat("levels/", name, ".json");
            const Json level = read(file);
            TreeLoader loader;
            loader.addLevel(level, file);
            loader.loadFields();
            for (const Object* tree : loader.trees()) inspect(*tree);
        });
    }
    return problems;
}

}  // namespace ember::Content

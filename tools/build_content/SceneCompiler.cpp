/*
 * Evaluates a Jsonnet file to compact JSON, and derives a key from the text of all that it
 * reaches. keyOf follows the imports through gather and source, which remember each file's digest
 * and imports for the life of the object. compile makes an interpreter of its own for each call
 * and reads only top_, whereas keyOf fills the shared map and so must not run on two threads at
 * once.
 */
#include "build_content/SceneCompiler.h"

extern "C" {
#include <libjsonnet.h>
}

#include <memory>
#include <nlohmann/json.hpp>

#include "build_content/Builder.h"

namespace ember {
namespace {

// With its default of a thousand, the interpreter spends most of its time collecting garbage.
constexpr unsigned objectsBeforeCollecting = 400'000;
constexpr unsigned deepestCall = 2000;

/// An import is always followed by a literal, so no parser is needed; a false match in a comment does no harm.
std::vector<std::string> importedNames(std::string_view text) {
    std::vector<std::string> names;
    for (auto at = text.find("import"); at != text.npos; at = text.find("import", at + 1)) {
        // Skips the rest of the word, so importstr 'a.txt' yields a.txt just as a plain import
        // would.
        const auto wordEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at);
        const auto open = text.find_first_not_of(" \t\r\n", wordEnd);
        if (open == text.npos || (text[open] != '\'' && text[open] != '"')) continue;
        names.emplace_back(text.substr(open + 1, text.find(text[open], open + 1) - open - 1));
    }
    return names;
}

}  // namespace

std::string SceneCompiler::keyOf(const fs::path& file) {
    std::set<fs::path> all;
    gather(file, all);
    std::string inputs = file.string();
    // The set is sorted, so the order of discovery does not matter. The file's own name leads
    // because two files that import each other reach the same set.
    for (const fs::path& each : all) inputs += " " + each.string() + " " + source(each).digest;
    return digest(inputs);
}

std::string SceneCompiler::compile(const fs::path& file) const {
    const std::unique_ptr<JsonnetVm, void (*)(JsonnetVm*)> vm(jsonnet_make(), jsonnet_destroy);
    jsonnet_jpath_add(vm.get(), top_.c_str());
    jsonnet_gc_min_objects(vm.get(), objectsBeforeCollecting);
    jsonnet_max_stack(vm.get(), deepestCall);

    int hasFailed = 0;
    char* buffer = jsonnet_evaluate_file(vm.get(), (top_ / file).c_str(), &hasFailed);
    // The buffer holds either the JSON or the error message; it is copied before the interpreter
    // that owns it frees it.
    const std::string output = buffer;
    jsonnet_realloc(vm.get(), buffer, 0);
    if (hasFailed) throw std::runtime_error(output);
    return nlohmann::json::parse(output).dump();
}

const SceneCompiler::Source& SceneCompiler::source(const fs::path& file) {
    if (const auto known = sources_.find(file); known != sources_.end()) return known->second;
    const std::string text = readFile(top_ / file);
    Source found{digest(text), {}};
    for (const std::string& name : importedNames(text)) {
        // If both places hold a file, both count, which at worst changes the key needlessly.
        for (const fs::path& candidate : {file.parent_path() / name, fs::path(name)}) {
            std::error_code ignored;
            if (fs::is_regular_file(top_ / candidate, ignored)) found.imports.push_back(candidate.lexically_normal());
        }
    }
    // References into a std::map survive later insertions, so gather can loop over these imports
    // while its recursion adds more files.
    return sources_[file] = std::move(found);
}

void SceneCompiler::gather(const fs::path& file, std::set<fs::path>& found) {
    // Marking the file before following its imports ends the recursion on a cycle.
    if (!found.insert(file).second) return;
    for (const fs::path& imported : source(file).imports) gather(imported, found);
}

}  // namespace ember

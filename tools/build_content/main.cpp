// build_content SOURCE OUTPUT: brings the built content up to date with the text that it is made from.
// EMBERWING_CONTENT_CACHE may name a folder in which several checkouts share what they have built.

#include <cstdio>
#include <cstdlib>

#include "build_content/Builder.h"
#include "build_content/SceneCompiler.h"
#include "build_content/SoundRenderer.h"

namespace ember {
namespace {

/// Part of every key. Raise it when this program would make other bytes from the same sources.
const std::string edition = "1-";
const fs::path recipeFolder = ".recipes";

// Expects a path relative to the source folder, since its first part decides.
bool holdsRecipes(const fs::path& source) {
    return *source.begin() == "sounds" && source.extension() == ".jsonnet";
}

// levels/a.jsonnet becomes levels/a.json, but sounds/ui.jsonnet becomes .recipes/sounds/ui.json,
// an intermediate that addSounds splits up later. The test must precede the change of extension,
// which it looks at.
fs::path compiledName(fs::path source) {
    const bool isRecipes = holdsRecipes(source);
    source.replace_extension(".json");
    return isRecipes ? recipeFolder / source : source;
}

bool isOnlyForReading(const fs::path& source) {
    const std::string name = source.filename();
    return name.starts_with('.') || name.ends_with('~') || name.ends_with(".libsonnet") || name.ends_with(".md");
}

// The key is worked out at once, while compiling waits until the product's function is called.
// That function refers to the compiler, which must therefore outlive the product.
Product compiled(const fs::path& source, SceneCompiler& compiler) {
    return {compiledName(source), edition + compiler.keyOf(source),
            [&compiler, source] { return compiler.compile(source); }};
}

// The key leaves out the edition, because these bytes pass through unchanged whatever this program
// does.
Product copied(const fs::path& source, const std::string& bytes) {
    return {source, digest(bytes), [bytes] { return bytes; }, false};
}

/// Member `click` of sounds/ui.jsonnet becomes sounds/ui/click.ogg.
void addSounds(std::vector<Product>& sounds, fs::path source, const std::string& recipes) {
    const fs::path folder = source.replace_extension();
    for (const auto& entry : splitRecipes(recipes)) {
        const std::string& recipe = entry.second;
        // Each recipe has a key of its own, so editing one sound leaves the keys of its siblings
        // alone. The lambda copies the recipe text, as the map that holds it is gone after the
        // loop.
        sounds.push_back(
            {folder / (entry.first + ".ogg"), edition + digest(recipe), [recipe] { return renderSound(recipe); }});
    }
}

// Builds in two rounds, because the sounds are not known until their recipe files have been
// compiled: the second round reads these back from the output folder. A failed round returns
// early, so leftovers are removed only once both lists of products have been built.
bool buildContent(const fs::path& top, const fs::path& output, Builder& builder) {
    const std::vector<fs::path> sources = filesBelow(top);
    SceneCompiler compiler(top);
    std::vector<Product> files;
    for (const fs::path& source : sources) {
        if (isOnlyForReading(source)) continue;
        files.push_back(source.extension() == ".jsonnet" ? compiled(source, compiler)
                                                         : copied(source, readFile(top / source)));
    }
    if (!builder.build(files)) return false;

    std::vector<Product> sounds;
    for (const fs::path& source : sources) {
        if (holdsRecipes(source) && !isOnlyForReading(source))
            addSounds(sounds, source, readFile(output / compiledName(source)));
    }
    if (!builder.build(sounds)) return false;
    builder.removeLeftovers();
    return true;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: build_content SOURCE OUTPUT\n", stderr);
        return EXIT_FAILURE;
    }
    const char* cache = std::getenv("EMBERWING_CONTENT_CACHE");
    ember::Builder builder(argv[2], cache ? cache : "");
    const bool isBuilt = ember::buildContent(argv[1], argv[2], builder);
    // Saved even when a build reports failure, but not when an exception ends the run.
    builder.saveManifest();
    return isBuilt ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "build_content: %s\n", error.what());
    return EXIT_FAILURE;
}

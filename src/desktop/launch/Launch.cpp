/*
 * Turns what a program is given at its start into checked values: the content folder, the platform
 * and JSON files. What cannot be used ends in fail, with a message that names it.
 */
#include "desktop/launch/Launch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember::Launch {

std::string contentFolder() {
    // On Linux this link leads to the running program, so the current directory does not matter.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    if (!std::filesystem::exists(folder / "project.json")) fail("the game's content is not in " + folder.string());
    return folder;
}

PlatformKind platformNamed(std::string_view name) {
    if (name == "android") return PlatformKind::Android;
    if (name == "editor") return PlatformKind::Editor;
    if (name == "desktop") return PlatformKind::Desktop;
    fail(concat("the platform is android, editor or desktop, not ", name));
}

Json readJsonObject(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    // Kept for text that parses but is, say, a list.
    std::string problem = "not a JSON object";
    const auto json = Json::parse(text.str(), &problem);
    if (!json || !json->isObject()) fail(file + ": " + problem);
    return *json;
}

}  // namespace ember::Launch

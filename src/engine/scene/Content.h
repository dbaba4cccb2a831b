#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"

/// The built content: scene data, pictures and sounds. Files are named relative to its folder.
namespace ember::Content {

/// Where a file lies on disk. Mounted folders are searched before the game's own.
std::string locate(std::string_view file);
bool exists(std::string_view file);
/// Fails if the file is missing or malformed.
Json read(std::string_view file);
/// The same for a file that has been located already. Any thread may call it.
Json readAt(const std::string& path, std::string_view file);
/// The names, without folder and extension, of the files below `folder`; sorted.
std::vector<std::string> list(std::string_view folder, std::string_view extension);
/// Adds a folder of the same layout, such as a downloaded bundle.
void mount(std::string folder);

/// project.json: the layers, and settings that single parts of the engine read.
const Json& project();

/// The template "file/name": member `name` of templates/file.json. Loaded on first use.
Template findTemplate(std::string_view name);

/// Builds one object tree of scene data in the open level and shows it unless the data says otherwise.
Ref<Object> instantiate(const Json& tree, std::string_view label = "inline data");

/// Loads every level and template without showing any. Gives one line for each that is rejected, and passes each tree
/// that is not to `inspect`.
std::vector<std::string> check(const std::function<void(const Object&)>& inspect);

/// Called by `Engine` alone.
void open(std::string folder);

}  // namespace ember::Content

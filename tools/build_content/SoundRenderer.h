#pragma once

#include <map>
#include <string>

// The recipes are described in content/kit/sound.libsonnet.
namespace ember {

/// The recipes of one compiled file, by name, each as JSON.
std::map<std::string, std::string> splitRecipes(const std::string& json);

/// The Ogg Vorbis file that a recipe describes. From any thread.
std::string renderSound(const std::string& recipeJson);

}  // namespace ember

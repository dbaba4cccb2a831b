#pragma once

#include "engine/base/Json.h"

namespace ember {

/// An object tree of scene data with only its looks left: included files and copies are written out, and the game's
/// own components and all bound calls are gone, so that it stands without the game around it.
Json looksOf(const Json& tree);

/// The scene data of the template "file/name".
Json templateData(std::string_view name);

}  // namespace ember

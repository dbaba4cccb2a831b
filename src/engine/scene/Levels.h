#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace ember {

class Object;

/// A level that is being read in the background. It opens at the start of a later step, the same one on any machine.
struct LevelLoad {
    double progress = 0;
    bool isDone = false;
    /// Why it ended without opening the level; the open level then stays as it was.
    std::string error;
};

/// A value put in place of the one that a level's file has.
struct FieldOverride {
    std::string className;
    /// A field, or a dotted path into one: "build.isWWW".
    std::string field;
    Json value;
};

/// One level is open at a time: levels/NAME.json. Opening another removes every object that is not kept.
namespace Levels {

std::shared_ptr<const LevelLoad> loadInBackground(std::string name);
/// Not from inside a step. Fails if the level cannot be loaded.
void open(const std::string& name, const std::vector<FieldOverride>& overrides = {});
bool exists(const std::string& name);
/// Sees the trees of a level as it would open, unshown, and throws, saying why, to refuse it.
using Inspection = std::function<void(const std::vector<Object*>& trees)>;
/// Throws, saying why, when `level` would not open as level `name`, or holds more than a level from outside may: at
/// most that many objects and components can be built within a step. Builds nothing that stays; not from another
/// thread.
void check(const std::string& name, const Json& level, const Inspection& inspect = {});

const std::string& currentName();
/// Scaled.
double secondsSinceLoad();

/// Called by `Engine` alone.
void advanceLoads();

}  // namespace Levels
}  // namespace ember

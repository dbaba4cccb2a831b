/*
 * Replaces the open level, either at once through `open` or after a fixed number of steps through
 * `loadInBackground` and `advanceLoads`. Both ways meet in `replaceLevel`. Queued loads wait in a
 * list kept per game, and only the front one advances, so two requested together take 24 steps.
 */
#include "engine/scene/Levels.h"

#include <future>
#include <list>

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeLoader.h"

namespace ember::Levels {
namespace {

/// A load takes this many steps however fast the disk is, or a replay would depend on the machine.
constexpr int stepsPerLoad = 12;
/// Twelve times the largest of the game's own chapters, and each is built in well under the 50 ms of a step.
constexpr int mostCheckedObjects = 10'000, mostCheckedComponents = 20'000;

struct Loading {
    std::string name;
    std::future<Json> data;
    // Shared with the caller, who can still read the outcome after this entry has left the queue.
    std::shared_ptr<LevelLoad> status = std::make_shared<LevelLoad>();
    int steps = 0;
};

struct State {
    std::list<Loading> loads;
    std::string name;
    double openedAt = 0;
};

std::string fileOf(const std::string& name) {
    return concat("levels/", name, ".json");
}

void replaceLevel(const std::string& name, const Json& level, const std::vector<FieldOverride>& overrides) {
    // The new level is built completely before the old one closes; an exception up to that point
    // leaves the open level untouched.
    TreeLoader loader;
    loader.addLevel(level, fileOf(name));
    loader.loadFields(overrides);

    Scene::current().closeLevel();
    // Name and time are set before `admit`, so anything that it runs already sees the new level's.
    perGame<State>().name = name;
    perGame<State>().openedAt = Clock::time();
    Scene::current().admit(loader.release());
}

void finish(Loading& load) {
    try {
        // `get` waits if the read is still going on, which keeps the opening on its fixed step,
        // and rethrows what the read threw.
        replaceLevel(load.name, load.data.get(), {});
    } catch (const std::exception& error) {
        load.status->error = error.what();
        Console::error(concat("the level ", load.name, " could not be loaded: ", error.what()));
    }
    load.status->isDone = true;
}

}  // namespace

std::shared_ptr<const LevelLoad> loadInBackground(std::string name) {
    const std::string file = fileOf(name);
    // The path is located here, on the calling thread, because the folder list is per-game state;
    // only `readAt` runs on the other thread.
    auto data = std::async(std::launch::async, Content::readAt, Content::locate(file), file);
    return perGame<State>().loads.emplace_back(std::move(name), std::move(data)).status;
}

void advanceLoads() {
    auto& loads = perGame<State>().loads;
    if (loads.empty()) return;
    // List nodes do not move, so this reference holds even if a further load is queued while the
    // level opens.
    Loading& load = loads.front();
    load.status->progress = static_cast<double>(++load.steps) / stepsPerLoad;
    if (load.steps < stepsPerLoad) return;
    finish(load);
    loads.pop_front();
}

void open(const std::string& name, const std::vector<FieldOverride>& overrides) {
    replaceLevel(name, Content::read(fileOf(name)), overrides);
}

void check(const std::string& name, const Json& level, const Inspection& inspect) {
    TreeLoader loader;
    // The limits are set before anything is added, so that they apply while the level is being
    // built.
    loader.limitSize(mostCheckedObjects, mostCheckedComponents);
    loader.addLevel(level, fileOf(name));
    loader.loadFields();
    // The loader is never released to the scene, so the trees are valid only during this call.
    if (inspect) inspect(loader.trees());
}

bool exists(const std::string& name) {
    return Content::exists(fileOf(name));
}

const std::string& currentName() {
    return perGame<State>().name;
}

double secondsSinceLoad() {
    return Clock::time() - perGame<State>().openedAt;
}

}  // namespace ember::Levels

// How long one step of a downloaded bundle's check takes, and how long a level takes to open, by the number of its
// top-level objects. The check refuses what it could not build within a step, so its time stops growing at the bound.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "desktop/launch/Launch.h"
#include "engine/Engine.h"
#include "engine/platform/Disk.h"
#include "engine/scene/Content.h"
#include "engine/scene/Levels.h"
#include "services/download/BundleRules.h"

namespace ember {
namespace {

/// The most objects that a level from outside may hold.
constexpr int mostObjects = 10'000, mostComponents = 20'000;
/// The largest of the templates that the game's levels copy: a boss of 69 objects that waits in its lair.
constexpr const char* largeCopy = R"({"copy": "@bosses/colossus/placed"})";

/// A chapter's start, then `count` more at the top: plain objects, or copies of a boss.
std::string flatLevel(int count, bool isCopies = false) {
    std::string level = R"([{"name": "StartPoint"})";
    for (int i = 0; i < count; ++i)
        level += isCopies ? std::string(",") + largeCopy : R"(, {"name": "O)" + std::to_string(i) + R"("})";
    return level + "]";
}

void check(benchmark::State& state, const Json& level) {
    for (auto _ : state) {
        try {
            BundleRules::check("Ice1", level);
            state.counters["refused"] = 0;
        } catch (const std::exception&) {
            state.counters["refused"] = 1;
        }
    }
}

void CheckOfADownloadedLevel(benchmark::State& state) {
    const Engine engine({.contentFolder = Launch::contentFolder()});
    check(state, Json::parse(flatLevel(static_cast<int>(state.range(0)))).value());
}
BENCHMARK(CheckOfADownloadedLevel)->Arg(mostObjects - 1)->Arg(25'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void CheckOfADownloadedLevelOfCopies(benchmark::State& state) {
    const Engine engine({.contentFolder = Launch::contentFolder()});
    check(state, Json::parse(flatLevel(static_cast<int>(state.range(0)), true)).value());
}
BENCHMARK(CheckOfADownloadedLevelOfCopies)->Arg(mostObjects / 70)->Arg(25'000)->Unit(benchmark::kMillisecond);

/// Each time, the level before it is closed too.
void OpeningALevel(benchmark::State& state) {
    const auto folder = Disk::makeUniqueFolder(std::filesystem::temp_directory_path() / "emberwing-");
    Disk::write(folder / "levels" / "Flat.json", flatLevel(static_cast<int>(state.range(0))));
    {
        const Engine engine({.contentFolder = Launch::contentFolder()});
        Content::mount(folder.string());
        Levels::open("Flat");
        for (auto _ : state) Levels::open("Flat");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpeningALevel)->Arg(25'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void CheckOfADownloadedLevelOfComponents(benchmark::State& state) {
    const Engine engine({.contentFolder = Launch::contentFolder()});
    std::string components = R"({"class": "BoxCollider"})";
    for (int i = 1; i < state.range(0); ++i) components += R"(, {"class": "BoxCollider"})";
    check(state, Json::parse(R"([{"name": "StartPoint", "components": [)" + components + "]}]").value());
}
BENCHMARK(CheckOfADownloadedLevelOfComponents)->Arg(mostComponents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember

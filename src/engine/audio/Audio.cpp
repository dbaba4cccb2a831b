/*
 * Measures clips, and keeps track of which `Output` receives the sounds.
 */
#include "engine/audio/Audio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <unordered_map>
#include <utility>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Content.h"

namespace ember::Audio {
namespace {

Output* currentOutput = nullptr;

struct KnownLengths {
    std::unordered_map<const std::string*, double> byName;
};

double readLength(AudioClip clip) {
    OggVorbis_File file;
    if (ov_fopen(Content::locate(clip.file()).c_str(), &file) != 0) fail("cannot read " + clip.file());
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

}  // namespace

double length(AudioClip clip) {
    if (!clip) return 0;
    auto& known = perGame<KnownLengths>().byName;
    // Keyed by the address of the name, which is quicker than comparing text but relies on a
    // clip's name staying in one place.
    if (const auto found = known.find(&clip.name()); found != known.end()) return found->second;
    return known[&clip.name()] = readLength(clip);
}

// Outputs form a stack through `previous_`, so they must be destroyed in the reverse order of
// their making.
Output::Output() : previous_(std::exchange(currentOutput, this)) {}

Output::~Output() {
    currentOutput = previous_;
}

Output& output() {
    // Needs no assignment: the constructor itself puts the new object into `currentOutput`.
    if (!currentOutput) static Output silence;
    return *currentOutput;
}

}  // namespace ember::Audio

#pragma once

#include <cstdint>

#include "engine/scene/Asset.h"

/// Clips, and the way out to the loudspeaker.
namespace ember::Audio {

/// In seconds; 0 for an empty clip. Fails if the file is missing or damaged.
double length(AudioClip clip);

/// One sound under way. Numbers are never used twice, so a voice that has ended may still be named.
enum class Voice : std::uint64_t { None };

/// Where sounds go. This one is silent; the one made last is in use for as long as it lives.
class Output {
public:
    Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    virtual ~Output();

    virtual Voice start(AudioClip /*clip*/, float /*volume*/, bool /*loops*/) { return Voice::None; }
    virtual void setVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void setPaused(Voice /*voice*/, bool /*isPaused*/) {}
    virtual void stop(Voice /*voice*/) {}

private:
    Output* previous_;
};

Output& output();

}  // namespace ember::Audio

#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/Mixer.h"

namespace ember {

/// Plays the game's sounds on the machine's sound device. Without one, the game runs silent.
class Loudspeaker {
public:
    Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;
    ~Loudspeaker();

    void setPaused(bool isPaused);

private:
    std::optional<Audio::Mixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace ember

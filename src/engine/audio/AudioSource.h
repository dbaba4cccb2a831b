#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace ember {

/// Plays one clip at a time, and any number of one-shots over it. It ignores the time scale, falls silent when it is
/// hidden, and keeps the same time whether or not anything can be heard.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

    /// Scene data sets `volume` too; code goes through `setVolume`, so that sounds under way follow.
    template <class Visitor>
    void listFields(Visitor& visit) {
        visit("clip, loop, playOnEnable, volume", clip, loop, playOnEnable, volume_);
    }

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);

    /// Goes on if `clip` was paused, and otherwise starts it from its beginning. With no clip it only stops.
    void play();
    void pause();
    /// Goes on only if it was paused.
    void resume();
    /// Ends the one-shots too.
    void stop();
    /// Of `clip`; one-shots do not count.
    bool isPlaying() const;
    /// An empty clip plays nothing.
    void playOneShot(AudioClip sound, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override;

private:
    struct Playback {
        AudioClip clip;
        Audio::Voice voice = {};
        float volumeScale = 1;
        /// In unscaled time.
        double startedAt = 0, endsAt = 0;
    };

    Playback start(AudioClip sound, float volumeScale, bool loops) const;
    void stopClip();

    float volume_ = 1;
    Playback current_;
    bool isPaused_ = false;
    double pausedAt_ = 0;
    std::vector<Playback> oneShots_;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/OggFile.h"

namespace ember::Audio {

/// Sums the sounds under way into one stereo stream that never clips. A clip is decoded on another thread when it is
/// first played, so no step waits for one. Loops are music, too long to keep decoded: they are decoded as they play.
class Mixer : public Output {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    Voice start(AudioClip clip, float volume, bool loops) override;
    void setVolume(Voice voice, float volume) override;
    void setPaused(Voice voice, bool isPaused) override;
    void stop(Voice voice) override;

    /// Fills `stream`, left and right in turn, with what comes next. From any thread.
    void mix(std::span<float> stream);

private:
    struct Sound {
        Voice voice;
        float volume;
        /// Glides to `volume`, or to 0 for a pause or a stop: a jump would be heard as a click.
        float gain;
        std::shared_future<Samples> samples;
        /// In place of `samples`: a loop's file, and the piece of it that is playing.
        std::unique_ptr<OggFile> loop;
        Samples piece;
        std::size_t position = 0;
        bool isPaused = false;
        bool isStopped = false;

        /// False once it has ended.
        bool addTo(std::span<float> stream);
        bool readNextPiece();
    };

    template <class Change>
    void change(Voice voice, Change apply);
    void limit(std::span<float> stream);

    std::unordered_map<const std::string*, std::shared_future<Samples>> decoded_;
    std::uint64_t voicesStarted_ = 0;
    float limiterGain_ = 1;
    std::mutex mutex_;
    std::vector<Sound> sounds_;
};

}  // namespace ember::Audio

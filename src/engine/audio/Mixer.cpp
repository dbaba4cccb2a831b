/*
 * Mixes short sounds, decoded whole, and loops, decoded piece by piece, into one stream. `start`,
 * `setVolume`, `setPaused` and `stop` only edit the list of sounds, and `mix` carries the edits
 * out; the mutex guards that list between them. `decoded_` and `voicesStarted_` are used outside
 * the lock, so `start` must be called from one thread at a time.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Content.h"

namespace ember::Audio {
namespace {

constexpr std::size_t mostSounds = 48;
constexpr float fullScale = 32768;
// A full glide from 0 to 1 takes 8 ms, about 353 frames.
constexpr float glidePerFrame = 1 / (0.008F * Mixer::sampleRate);
constexpr float ceiling = 0.95F;
constexpr float recoveryPerFrame = 1 / (0.4F * Mixer::sampleRate);

Samples decode(const std::string& path) {
    return OggFile(path).readRest();
}

}  // namespace

Voice Mixer::start(AudioClip clip, float volume, bool loops) {
    Sound sound{Voice{++voicesStarted_}, volume, volume};
    if (loops) {
        // Files are opened before the lock is taken, so that `mix` never waits for the disk here.
        sound.loop = std::make_unique<OggFile>(Content::locate(clip.file()));
    } else {
        auto& samples = decoded_[&clip.name()];
        // The shared result stays in `decoded_`, so later starts of the clip reuse it.
        if (!samples.valid()) samples = std::async(std::launch::async, decode, Content::locate(clip.file()));
        sound.samples = samples;
    }

    const std::lock_guard lock(mutex_);
    if (sounds_.size() >= mostSounds) {
        // Sounds stand in the order they started, so the first without a loop is the oldest. If
        // all are loops, none is dropped and the list grows.
        const auto oldest = std::ranges::find_if(sounds_, [](const Sound& other) { return !other.loop; });
        if (oldest != sounds_.end()) sounds_.erase(oldest);
    }
    return sounds_.emplace_back(std::move(sound)).voice;
}

template <class Change>
void Mixer::change(Voice voice, Change apply) {
    const std::lock_guard lock(mutex_);
    if (const auto sound = std::ranges::find(sounds_, voice, &Sound::voice); sound != sounds_.end()) apply(*sound);
}

void Mixer::setVolume(Voice voice, float volume) {
    change(voice, [volume](Sound& sound) {
        sound.volume = volume;
        // Nothing has been heard yet, so there is no jump to smooth over.
        if (sound.position == 0) sound.gain = volume;
    });
}

void Mixer::setPaused(Voice voice, bool isPaused) {
    change(voice, [isPaused](Sound& sound) { sound.isPaused = isPaused; });
}

void Mixer::stop(Voice voice) {
    // Only a mark: `addTo` fades the sound out, and `mix` then removes it.
    change(voice, [](Sound& sound) { sound.isStopped = true; });
}

void Mixer::mix(std::span<float> stream) {
    std::ranges::fill(stream, 0.F);
    const std::lock_guard lock(mutex_);
    std::erase_if(sounds_, [stream](Sound& sound) { return !sound.addTo(stream); });
    limit(stream);
}

bool Mixer::Sound::addTo(std::span<float> stream) {
    // Still being decoded: the sound waits in silence and later plays from its beginning, unless
    // it was stopped meanwhile.
    if (!loop && samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return !isStopped;
    const Samples& source = loop ? piece : samples.get();
    const bool isHalting = isPaused || isStopped;
    for (std::size_t at = 0; at < stream.size(); at += channels) {
        // Once faded out, a paused sound keeps its place and a stopped one is dropped.
        if (isHalting && gain == 0) return !isStopped;
        // `source` refers to `piece` itself, so it sees the samples that `readNextPiece` puts
        // there.
        if (position == source.size() && !readNextPiece()) return false;
        gain = std::clamp(isHalting ? 0 : volume, gain - glidePerFrame, gain + glidePerFrame);
        for (int side = 0; side < channels; ++side) stream[at + side] += source[position++] * gain / fullScale;
    }
    return true;
}

bool Mixer::Sound::readNextPiece() {
    if (!loop) return false;
    piece.clear();
    position = 0;
    if (loop->readSome(piece)) return true;
    // At the end of the file it starts over. If even then nothing comes, the false result ends the
    // sound.
    loop->rewind();
    return loop->readSome(piece);
}

void Mixer::limit(std::span<float> stream) {
    for (std::size_t at = 0; at < stream.size(); at += channels) {
        // Counting `ceiling` as a peak keeps the gain at 1 or below. A peak of 1.9 lowers it to
        // 0.5 at once, giving 0.95; afterwards it climbs back over up to 0.4 s. Both sides share
        // it, which keeps their balance.
        const float peak = std::max({std::abs(stream[at]), std::abs(stream[at + 1]), ceiling});
        limiterGain_ = std::min(limiterGain_ + recoveryPerFrame, ceiling / peak);
        stream[at] *= limiterGain_;
        stream[at + 1] *= limiterGain_;
    }
}

}  // namespace ember::Audio

/*
 * Starts, pauses and ends sounds on the current `Audio::Output`, and keeps its own account of when
 * each is over. That account comes from the clip's length and the unscaled clock, never from the
 * output, so `isPlaying` answers alike with a silent one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(AudioSource)

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.F, 1.F);
    Audio::output().setVolume(current_.voice, volume_);
    for (const Playback& shot : oneShots_) Audio::output().setVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::play() {
    // Only the same clip is taken up again; if `clip` was changed during the pause, the new one
    // starts from its beginning.
    if (isPaused_ && current_.clip == clip) return resume();
    stopClip();
    if (clip && isShown()) current_ = start(clip, 1, loop);
}

void AudioSource::pause() {
    // A second `pause` stops here, and so cannot overwrite `pausedAt_`.
    if (!isPlaying()) return;
    isPaused_ = true;
    pausedAt_ = Clock::unscaledTime();
    Audio::output().setPaused(current_.voice, true);
}

void AudioSource::resume() {
    if (!std::exchange(isPaused_, false)) return;
    // Moves the end by the length of the pause: a clip due to end at 10, paused at 4 and resumed
    // at 7, now ends at 13. A loop's end stays infinite.
    current_.endsAt += Clock::unscaledTime() - pausedAt_;
    Audio::output().setPaused(current_.voice, false);
}

void AudioSource::stop() {
    stopClip();
    for (const Playback& shot : oneShots_) Audio::output().stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return !isPaused_ && Clock::unscaledTime() < current_.endsAt;
}

void AudioSource::playOneShot(AudioClip sound, float volumeScale) {
    if (!sound || !isShown()) return;
    const double now = Clock::unscaledTime();
    std::erase_if(oneShots_, [now](const Playback& shot) { return shot.endsAt <= now; });
    // Copies that start together add up to one sound that is far too loud.
    const auto isTwin = [&](const Playback& shot) { return shot.clip == sound && shot.startedAt == now; };
    if (std::ranges::none_of(oneShots_, isTwin)) oneShots_.push_back(start(sound, volumeScale, false));
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

AudioSource::Playback AudioSource::start(AudioClip sound, float volumeScale, bool loops) const {
    const double now = Clock::unscaledTime();
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : now + Audio::length(sound);
    return {sound, Audio::output().start(sound, volume_ * volumeScale, loops), volumeScale, now, endsAt};
}

void AudioSource::stopClip() {
    // With nothing playing the voice is `None`, which `Mixer` gives to no sound, so this does
    // nothing there.
    Audio::output().stop(current_.voice);
    current_ = {};
    isPaused_ = false;
}

}  // namespace ember

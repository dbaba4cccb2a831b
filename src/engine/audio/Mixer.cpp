#include "engine/audio/Mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/Console.h"
#include "engine/scene/Content.h"

namespace ember::Audio {
namespace {

constexpr std::size_t mostSounds = 48;
constexpr float fullScale = 32768;
constexpr float glidePerFrame = 1 / (0.008F * Mixer::sampleRate);
constexpr float ceiling = 0.95F;
constexpr float recoveryPerFrame = 1 / (0.4F * Mixer::sampleRate);

/// Empty if the file is not what the content build makes.
std::vector<std::int16_t> decode(const std::string& path) {
    std::vector<std::int16_t> samples;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) == 0) {
        const vorbis_info& format = *ov_info(&file, -1);
        if (format.rate == Mixer::sampleRate && format.channels == Mixer::channels) {
            constexpr bool isBigEndian = std::endian::native == std::endian::big;
            std::int16_t block[4096];
            long bytes = 0;
            while ((bytes = ov_read(&file, reinterpret_cast<char*>(block), sizeof block, isBigEndian, sizeof *block,
                                    /*sgned=*/1, nullptr)) > 0) {
                samples.insert(samples.end(), block, block + bytes / sizeof *block);
            }
        }
        ov_clear(&file);
    }
    if (samples.empty()) Console::warn("cannot play " + path);
    return samples;
}

}  // namespace

Voice Mixer::start(AudioClip clip, float volume, bool loops) {
    auto& samples = decoded_[&clip.name()];
    if (!samples.valid()) samples = std::async(std::launch::async, decode, Content::locate(clip.file()));

    const std::lock_guard lock(mutex_);
    if (sounds_.size() >= mostSounds) {
        const auto oldest = std::ranges::find(sounds_, false, &Sound::loops);
        if (oldest != sounds_.end()) sounds_.erase(oldest);
    }
    sounds_.push_back({Voice{++voicesStarted_}, samples, loops, volume, volume});
    return sounds_.back().voice;
}

template <class Change>
void Mixer::change(Voice voice, Change apply) {
    const std::lock_guard lock(mutex_);
    if (const auto sound = std::ranges::find(sounds_, voice, &Sound::voice); sound != sounds_.end()) apply(*sound);
}

void Mixer::setVolume(Voice voice, float volume) {
    change(voice, [volume](Sound& sound) {
        sound.volume = volume;
        if (sound.position == 0) sound.gain = volume;
    });
}

void Mixer::setPaused(Voice voice, bool isPaused) {
    change(voice, [isPaused](Sound& sound) { sound.isPaused = isPaused; });
}

void Mixer::stop(Voice voice) {
    change(voice, [](Sound& sound) { sound.isStopped = true; });
}

void Mixer::mix(std::span<float> stream) {
    std::ranges::fill(stream, 0.F);
    const std::lock_guard lock(mutex_);
    std::erase_if(sounds_, [stream](Sound& sound) { return !sound.addTo(stream); });
    limit(stream);
}

bool Mixer::Sound::addTo(std::span<float> stream) {
    if (samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return !isStopped;
    const Samples& source = samples.get();
    const bool isHalting = isPaused || isStopped;
    for (std::size_t at = 0; at < stream.size(); at += channels) {
        if (isHalting && gain == 0) return !isStopped;
        if (position == source.size()) {
            if (!loops || source.empty()) return false;
            position = 0;
        }
        gain = std::clamp(isHalting ? 0 : volume, gain - glidePerFrame, gain + glidePerFrame);
        for (int side = 0; side < channels; ++side) stream[at + side] += source[position++] * gain / fullScale;
    }
    return true;
}

void Mixer::limit(std::span<float> stream) {
    for (std::size_t at = 0; at < stream.size(); at += channels) {
        const float peak = std::max({std::abs(stream[at]), std::abs(stream[at + 1]), ceiling});
        limiterGain_ = std::min(limiterGain_ + recoveryPerFrame, ceiling / peak);
        stream[at] *= limiterGain_;
        stream[at + 1] *= limiterGain_;
    }
}

}  // namespace ember::Audio

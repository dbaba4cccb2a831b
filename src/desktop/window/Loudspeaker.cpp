/*
 * Opens SDL's default sound device and lets it pull samples from the mixer. Without a device the
 * mixer is dropped and device_ stays 0, which makes setPaused do nothing.
 */
#include "desktop/window/Loudspeaker.h"

#include <SDL.h>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr int framesPerBlock = 512;  // 12 ms

// SDL calls this on its audio thread. The length comes in bytes: 4096 of them are 1024 samples.
void fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Audio::Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

Loudspeaker::Loudspeaker() {
    // The mixer is made here, before the device opens, as the callback gets its address.
    const SDL_AudioSpec format{.freq = Audio::Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Audio::Mixer::channels,
                               .samples = framesPerBlock,
                               .callback = fill,
                               .userdata = &mixer_.emplace()};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        Console::warn(concat("playing without sound: ", SDL_GetError()));
        mixer_.reset();
    }
    // SDL opens a device paused, so without this nothing would sound.
    setPaused(false);
}

Loudspeaker::~Loudspeaker() {
    // Closing ends the callbacks before mixer_ is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Loudspeaker::setPaused(bool isPaused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, isPaused);
}

}  // namespace ember

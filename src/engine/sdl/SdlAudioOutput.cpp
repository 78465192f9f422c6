/*
 * Plays the mixer's sound through SDL's default device. Open starts playback at once, and from
 * then on Callback runs the mixer on SDL's audio thread, with Lock and Unlock holding it off. A
 * nonzero id_ stands for both the open device and one reference on the audio subsystem, so the
 * destructor gives back both or neither.
 */
#include "SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/VoiceMixer.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
std::optional<int> NoDevice() {
    Log::Warning("[Audio] no audio device ({0}): the game runs silent", SDL_GetError());
    return std::nullopt;
}
}  // namespace

std::optional<int> SdlAudioOutput::Open(VoiceMixer& mixer, int preferredFrequency) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return NoDevice();
    SDL_AudioSpec want{}, have{};
    want.freq = preferredFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    // SDL keeps this bare pointer, so the mixer must outlive the device.
    want.userdata = &mixer;
    // SDL converts format and channels for us; the mixer follows the device's rate itself.
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        // Reads SDL's error text before the shutdown below can replace it.
        std::optional<int> none = NoDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return none;
    }
    id_ = id;
    SDL_PauseAudioDevice(id_, 0);
    Log::Info("[Audio] output: {0} at {1} Hz", SDL_GetCurrentAudioDriver(), have.freq);
    return have.freq;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Lock() {
    SDL_LockAudioDevice(id_);
}

void SdlAudioOutput::Unlock() {
    SDL_UnlockAudioDevice(id_);
}

void SdlAudioOutput::Callback(void* mixer, uint8_t* stream, int bytes) {
    // One stereo frame is two floats, 8 bytes: a buffer of 8192 bytes asks for 1024 frames.
    static_cast<VoiceMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / int(2 * sizeof(float)));
}

}  // namespace engine

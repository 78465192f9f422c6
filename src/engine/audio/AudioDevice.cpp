#include "AudioDevice.h"

#include <SDL.h>

#include "VoiceMixer.h"
#include "engine/util/Log.h"

namespace engine {

bool AudioDevice::Open(VoiceMixer* mixer) {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[Audio] no audio device ({0}): the game runs silent", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kPreferredFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = mixer;
    // SDL converts format and channels for us; the mixer follows the device's rate itself.
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0) {
        Log::Warning("[Audio] no audio device ({0}): the game runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    id_ = id;
    frequency_ = have.freq;
    SDL_PauseAudioDevice(id_, 0);
    Log::Info("[Audio] output: {0} at {1} Hz", SDL_GetCurrentAudioDriver(), frequency_);
    return true;
}

void AudioDevice::Close() {
    if (!isOpen()) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
    frequency_ = kPreferredFrequency;
}

void AudioDevice::Callback(void* mixer, uint8_t* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / int(2 * sizeof(float)));
}

AudioDevice::Lock::Lock(const AudioDevice& device) : id_(device.id_) {
    if (id_) SDL_LockAudioDevice(id_);
}

AudioDevice::Lock::~Lock() {
    if (id_) SDL_UnlockAudioDevice(id_);
}

}  // namespace engine

#pragma once
// The system's audio output through SDL: float stereo at the rate the device asks for, its
// callback running the voice mixer on SDL's audio thread.
#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    std::optional<int> Open(VoiceMixer& mixer, int preferredFrequency) override;
    void Lock() override;
    void Unlock() override;

private:
    static void Callback(void* mixer, uint8_t* stream, int bytes);

    uint32_t id_ = 0;
};

}  // namespace engine

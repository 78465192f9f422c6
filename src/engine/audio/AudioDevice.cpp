#include "AudioDevice.h"

#include "engine/core/Drivers.h"
#include "engine/util/Log.h"

namespace engine {

bool AudioDevice::Open(VoiceMixer* mixer) {
    if (isOpen()) return true;
    const auto& make = Drivers::Get().audioOutput;
    if (!make) {
        Log::Warning("[Audio] no audio device (no audio driver installed): the game runs silent");
        return false;
    }
    std::unique_ptr<AudioOutput> output = make();
    std::optional<int> frequency =
        output ? output->Open(*mixer, kPreferredFrequency) : std::nullopt;
    if (!frequency) return false;
    output_ = std::move(output);
    frequency_ = *frequency;
    return true;
}

void AudioDevice::Close() {
    output_.reset();
    frequency_ = kPreferredFrequency;
}

}  // namespace engine

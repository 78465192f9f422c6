/*
 * Asks the installed drivers for an output, starts it on the mixer and keeps it with its actual
 * rate until Close.
 */
#include "AudioDevice.h"

#include "engine/core/Drivers.h"
#include "engine/util/Log.h"

namespace engine {

bool AudioDevice::Open(VoiceMixer* mixer) {
    if (isOpen()) return true;
    const auto& make = Drivers::Get().audioOutput;
    std::unique_ptr<AudioOutput> output = make ? make() : nullptr;
    if (!output) {
        Log::Warning("[Audio] no audio device (no audio driver installed): the game runs silent");
        return false;
    }
    std::optional<int> frequency = output->Open(*mixer, kPreferredFrequency);
    if (!frequency) return false;
    // Kept only once it has opened, so isOpen() is never true for an output that failed.
    output_ = std::move(output);
    frequency_ = *frequency;
    return true;
}

void AudioDevice::Close() {
    output_.reset();
    frequency_ = kPreferredFrequency;
}

}  // namespace engine

#pragma once
// The audio output the voice mixer plays through: float stereo, 48000 Hz unless the output
// prefers another rate. The output itself comes from the installed drivers; its callback runs
// the voice mixer on the backend's audio thread.
#include <memory>

#include "AudioOutput.h"

namespace engine {

class VoiceMixer;

class AudioDevice {
public:
    static constexpr int kPreferredFrequency = 48000;

    AudioDevice() = default;
    ~AudioDevice() { Close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts feeding `mixer` to the output; false, with one warning, when there is no device.
    bool Open(VoiceMixer* mixer);
    void Close();
    bool isOpen() const { return output_ != nullptr; }
    int frequency() const { return frequency_; }

    // Keeps the callback out while the main thread touches the mixer; does nothing when the
    // device is closed, as the main thread is then the only one mixing.
    class Lock {
    public:
        explicit Lock(const AudioDevice& device) : output_(device.output_.get()) {
            if (output_) output_->Lock();
        }
        ~Lock() {
            if (output_) output_->Unlock();
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        AudioOutput* output_;
    };

private:
    std::unique_ptr<AudioOutput> output_;
    int frequency_ = kPreferredFrequency;
};

}  // namespace engine

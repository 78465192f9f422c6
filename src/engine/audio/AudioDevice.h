#pragma once
// The system's audio output through SDL: float stereo, 48000 Hz unless the device prefers
// another rate. Its callback runs the voice mixer on SDL's audio thread.
#include <cstdint>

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
    bool isOpen() const { return id_ != 0; }
    int frequency() const { return frequency_; }

    // Keeps the callback out while the main thread touches the mixer; does nothing when the
    // device is closed, as the main thread is then the only one mixing.
    class Lock {
    public:
        explicit Lock(const AudioDevice& device);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        uint32_t id_;
    };

private:
    static void Callback(void* mixer, uint8_t* stream, int bytes);

    uint32_t id_ = 0;
    int frequency_ = kPreferredFrequency;
};

}  // namespace engine

#pragma once
// A system's audio output as a backend implements it: float stereo fed from a callback on the
// backend's own audio thread.
#include <optional>

namespace engine {

class VoiceMixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts feeding `mixer` to the output and gives the rate the output runs at; none, with one
    // warning, when there is no output.
    virtual std::optional<int> Open(VoiceMixer& mixer, int preferredFrequency) = 0;
    // Keeps the callback out while held.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace engine

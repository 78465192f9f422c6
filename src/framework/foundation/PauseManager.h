#pragma once
// Freezes the whole game and thaws it again: time, sound, UI input, animators and particle
// effects. Calls nest: n Suspend calls need n Resume calls; the first freezes, the last thaws,
// and only what the freeze stopped is set going again.
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEmitter.h"

namespace Quillomar {

class PauseManager {
public:
    static bool IsSuspended() { return _isSuspended; }
    static void Suspend();
    static void Resume();
    // Forgets a freeze without thawing (the engine was reset under it).
    static void Reset();

private:
    static void Log(const char* operation);

    static inline int32_t _suspendCount = 0;
    static inline bool _isSuspended = false;
    static inline float _prevTimeScale = 1;
    static inline bool _prevAudioPaused = false;
    static inline std::vector<engine::Ref<engine::Animator>> _pausedAnimators;
    static inline std::vector<engine::Ref<engine::ParticleEmitter>> _pausedParticles;
    static inline bool _eventSystemWasEnabled = true;
};

}  // namespace Quillomar

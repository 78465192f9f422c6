/*
 * Suspend saves the engine's global settings before it overwrites them and lists the animators and
 * emitters it stops; Resume works from those saved values and lists. The state is static, so all
 * callers share one freeze and one counter.
 */
#include "PauseManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/util/Log.h"

namespace Quillomar {

using engine::Animator;
using engine::AnimatorUpdateMode;
using engine::ParticleEmitter;

void PauseManager::Log(const char* operation) {
    engine::Log::Info(std::string("[PauseManager.") + operation + "] timeScale={0}, audio={1}",
                      engine::Time::timeScale(), !engine::Audio::paused());
}

void PauseManager::Suspend() {
    ++_suspendCount;
    // A nested call only counts. Saving again would record the frozen values, such as a time scale
    // of 0, and Resume would restore those.
    if (_isSuspended) return;
    _isSuspended = true;
    _prevTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    _prevAudioPaused = engine::Audio::paused();
    engine::Audio::SetPaused(true);
    _eventSystemWasEnabled = engine::EventSystem::enabled;
    engine::EventSystem::enabled = false;

    _pausedAnimators.clear();
    for (Animator* animator : engine::FindObjectsOfType<Animator>()) {
        if (!animator->isActiveAndEnabled()) continue;
        // A scaled-time animator already at speed 0 stays off the list, so Resume does not start
        // it.
        if (animator->updateMode() != AnimatorUpdateMode::UnscaledTime && animator->speed() <= 0)
            continue;
        animator->SetSpeed(0);
        _pausedAnimators.emplace_back(animator);
    }
    _pausedParticles.clear();
    for (ParticleEmitter* emitter : engine::FindObjectsOfType<ParticleEmitter>()) {
        if (!emitter->isPlaying()) continue;
        emitter->Pause(true);
        _pausedParticles.emplace_back(emitter);
    }
    Log("Suspend");
}

void PauseManager::Resume() {
    // A surplus Resume leaves the count at 0, so the next Suspend still freezes.
    if (_suspendCount > 0) --_suspendCount;
    if (_suspendCount > 0 || !_isSuspended) return;
    _isSuspended = false;
    engine::EventSystem::enabled = _eventSystemWasEnabled;
    // A reference is null when its object was destroyed during the freeze.
    for (auto& animator : _pausedAnimators)
        if (animator) animator->SetSpeed(1);
    _pausedAnimators.clear();
    for (auto& emitter : _pausedParticles)
        if (emitter) emitter->Play(true);
    _pausedParticles.clear();
    engine::Audio::SetPaused(_prevAudioPaused);
    engine::Time::SetTimeScale(_prevTimeScale);
    Log("Resume");
}

// A Resume after this finds _isSuspended false and changes nothing in the engine.
void PauseManager::Reset() {
    _suspendCount = 0;
    _isSuspended = false;
    _prevTimeScale = 1;
    _prevAudioPaused = false;
    _pausedAnimators.clear();
    _pausedParticles.clear();
    _eventSystemWasEnabled = true;
}

}  // namespace Quillomar

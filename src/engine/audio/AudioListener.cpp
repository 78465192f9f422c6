/*
 * Keeps two counts in the shared Audio object, of listeners awake and of listeners enabled, each
 * raised and lowered by its own pair of callbacks.
 */
#include "AudioListener.h"

#include "Audio.h"

namespace engine {

void AudioListener::Awake() {
    ++Audio::Get().listenersAwake_;
}
void AudioListener::OnEnable() {
    ++Audio::Get().listenersEnabled_;
}
void AudioListener::OnDisable() {
    --Audio::Get().listenersEnabled_;
}
void AudioListener::OnDestroy() {
    --Audio::Get().listenersAwake_;
}

}  // namespace engine

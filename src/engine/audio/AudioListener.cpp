/*
 * Keeps two counts in the Audio instance, listeners awake and listeners enabled, each raised and
 * lowered by a matching pair of callbacks.
 */
#include "AudioListener.h"

#include "Audio.h"

namespace engine {

void AudioListener::Awake() {
    ++Audio::Instance().listenersAwake_;
}
void AudioListener::OnEnable() {
    ++Audio::Instance().listenersEnabled_;
}
void AudioListener::OnDisable() {
    --Audio::Instance().listenersEnabled_;
}
void AudioListener::OnDestroy() {
    --Audio::Instance().listenersAwake_;
}

}  // namespace engine

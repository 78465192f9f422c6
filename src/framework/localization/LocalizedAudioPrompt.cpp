/*
 * Start schedules a single deferred call that looks up the audio service only once the delay has
 * run out, so a service created meanwhile is still found.
 */
#include "LocalizedAudioPrompt.h"

#include "LocalizedAudios.h"
#include "engine/util/Log.h"

namespace Quillomar {

void LocalizedAudioPrompt::Start() {
    Invoke(
        [this] {
            if (auto* audios = LocalizedAudios::Instance())
                oncePerLaunch ? audios->PlayOnce(key) : audios->Play(key);
            else
                engine::Log::Warning("[LocalizedAudioPrompt] no LocalizedAudios for \"{0}\"", key);
        },
        delay);
}

}  // namespace Quillomar

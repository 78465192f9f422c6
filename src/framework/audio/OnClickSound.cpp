/*
 * Both components hook their own Play onto the button of their object in Awake, and a click then
 * asks the AudioManager for a sound, by library name or by clip.
 */
#include "OnClickSound.h"

#include "AudioManager.h"

namespace Quillomar {

namespace {
template <typename C>
void ListenToButton(C* component, void (C::*handler)()) {
    // Without a button on the object nothing is hooked, and the component stays silent.
    if (auto* button = component->template GetComponent<engine::Button>())
        button->onClick.Add(component, handler);
}
}  // namespace

void OnClickSound::Awake() {
    ListenToButton(this, &OnClickSound::Play);
}

void OnClickSound::Play() {
    if (auto* manager = AudioManager::Instance()) manager->PlaySound(audioName, {.volume = 1});
}

void OnClickAudioClip::Awake() {
    ListenToButton(this, &OnClickAudioClip::Play);
}

void OnClickAudioClip::Play() {
    if (auto* manager = AudioManager::Instance())
        manager->PlaySound(clip, {.pitch = 1, .volume = 1});
}

}  // namespace Quillomar

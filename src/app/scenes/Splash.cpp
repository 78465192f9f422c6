/*
 * Builds the splash scene: a camera, a canvas with the logo and studio name, and one object for
 * sound and control. That object holds the listener, the jingle and the controller, which is
 * handed the listener and the delay before the scene changes. The listener is therefore created
 * before the controller's fields are set.
 */
#include "Common.h"
#include "Scenes.h"
#include "Ui.h"
#include "app/Publisher.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "framework/scenes/SplashController.h"

namespace app::scenes {

using namespace engine;

// Used for both the camera and the canvas background, so an area the canvas leaves bare looks the
// same.
const Color kBrandBackground = Color::Hex(0xfff4e0);

void BuildBrand(Transform* root) {
    ui::Tint(ui::Fill("Background", root), kBrandBackground);
    auto* logo = ui::Box("Logo", root, {0.5f, 0.58f}, {}, {600, 360});
    ui::Picture(logo, "splash/logo");
    Wobble(logo->transform(), 0.06f, 0.45f);
    ui::Label(ui::Box("Studio", root, {0.5f, 0.22f}, {}, {900, 110}), std::string(kPublisher), 96,
              Color::Hex(0x5b3fa0));
}

void BuildSplash() {
    MakeCamera(kBrandBackground);
    Canvas* canvas = ui::MakeCanvas("Splash", 0);
    BuildBrand(canvas->transform());

    auto* go = GameObject::Create("SplashController");
    auto* listener = go->AddComponent<AudioListener>();
    auto* jingle = go->AddComponent<AudioSource>();
    jingle->SetClip(AudioClip::Load("audio/splash_jingle"));
    jingle->SetPlayOnAwake(true);
    auto* splash = go->AddComponent<Quillomar::SplashOrbeno::SplashController>();
    splash->audioListener = listener;
    splash->secondsDelayToChangeScene = 2.5f;
}

}  // namespace app::scenes

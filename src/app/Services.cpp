#include "Services.h"

#include "engine/Template.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/audio/AudioManager.h"
#include "framework/foundation/PersistentObject.h"
#include "framework/foundation/UniqueNamedObject.h"
#include "framework/foundation/UniqueNamedObjectInstancer.h"
#include "framework/popups/PopupManager.h"
#include "framework/scenes/DataSaver.h"
#include "framework/scenes/SceneLoader.h"
#include "scenes/Ui.h"

namespace app {

using namespace engine;
using namespace Quillomar;

namespace {

// Every sound the menu and the game play by name.
const char* const kSounds[] = {
    "acierto",    "click",       "candy_pick", "candy_drop", "pliers_pull", "new_tooth",
    "brush",      "scrape",      "drill",      "drill_pickup", "suction",   "filling",
    "balloon_pop", "celebration", "whoosh",     "sparkle",
};

GameObject* ServiceRoot(const std::string& name, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<UniqueNamedObject>();
    go->AddComponent<PersistentObject>();
    return go;
}

GameObject* BuildSceneLoader(Transform* parent) {
    GameObject* go = ServiceRoot("SceneLoader", parent);
    go->AddComponent<SceneLoader>();
    go->AddComponent<DataSaver>();
    return go;
}

GameObject* BuildAudioManager(Transform* parent) {
    GameObject* go = ServiceRoot("AudioManager", parent);
    go->AddComponent<AudioListener>();
    auto mixer = AudioMixer::Create("Main");
    auto general = mixer->AddGroup("General");
    auto effects = mixer->AddGroup("SoundEffects", general);
    auto music = mixer->AddGroup("Music", general);
    for (auto& group : {general, effects, music})
        mixer->ExposeVolume(AudioManager::VOLUME_PARAM_PREFIX + group->name(), group);

    auto* library = go->AddComponent<AudioLibrary>();
    for (const char* name : kSounds)
        library->_audioAssets.push_back({name, AudioClip::Load(std::string("audio/") + name), {}});

    auto source = [&](const std::string& name, const std::shared_ptr<AudioMixerGroup>& group) {
        auto* s = GameObject::Create(name, go->transform())->AddComponent<AudioSource>();
        s->SetOutputAudioMixerGroup(group);
        return s;
    };
    auto* manager = go->AddComponent<AudioManager>();
    manager->mixer = mixer;
    manager->channels = {general, effects, music};
    manager->_audioLibrary = library;
    for (int i = 0; i < 2; ++i) {
        auto* juke = source("MusicJuke" + std::to_string(i), music);
        juke->SetLoop(true);
        manager->_musicJukes.push_back(juke);
    }
    manager->_sfxJuke = source("SfxJuke", effects);
    for (int i = 0; i < 3; ++i)
        manager->_sfxPitchedJukes.push_back(source("PitchedJuke" + std::to_string(i), effects));
    return go;
}

GameObject* BuildPopupManager(Transform* parent) {
    GameObject* go = ServiceRoot("PopupManager", parent);
    Canvas* background = ui::MakeCanvas("PopupBackground", 999, go->transform());
    auto* dim = ui::Fill("Dim", background->transform());
    ui::Tint(dim, Color(0.1f, 0.05f, 0.2f, 0.55f));
    auto* tap = dim->gameObject()->AddComponent<Button>();
    auto* manager = go->AddComponent<PopupManager>();
    manager->popupBackgroundCanvas = background;
    manager->popupBackgroundRaycaster = background->GetComponent<GraphicRaycaster>();
    manager->buttonBackground = tap;
    GameObject* shown = background->gameObject();
    manager->OpenBackgroundAnimation.Add([shown] { shown->SetActive(true); });
    manager->CloseBackgroundAnimation.Add([shown] { shown->SetActive(false); });
    shown->SetActive(false);
    return go;
}

}  // namespace

const std::vector<std::string>& ServiceTemplates() {
    static const std::vector<std::string> names{"SceneLoader", "AudioManager", "PopupManager"};
    return names;
}

void RegisterServiceTemplates() {
    Templates::Register("SceneLoader", BuildSceneLoader);
    Templates::Register("AudioManager", BuildAudioManager);
    Templates::Register("PopupManager", BuildPopupManager);
}

void AddServiceInstancer() {
    GameObject::Create("ServiceInstancer")->AddComponent<UniqueNamedObjectInstancer>()->templates =
        ServiceTemplates();
}

}  // namespace app

#include "Services.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/admob/AdmobAdsNetwork.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/NetworkDisconnectionEventSender.h"
#include "framework/events/OnANREventSender.h"
#include "framework/events/OnLowMemoryEventSender.h"
#include "framework/events/SingularManager.h"
#include "framework/foundation/InitializableSystemInitializationPassCallbacks.h"
#include "framework/foundation/PersistentObject.h"
#include "framework/foundation/UniqueNamedObject.h"
#include "framework/foundation/UniqueNamedObjectInstancer.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedAudios.h"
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
    "acierto",     "click",       "candy_pick", "candy_drop",   "pliers_pull", "new_tooth",
    "brush",       "scrape",      "drill",      "drill_pickup", "suction",     "filling",
    "balloon_pop", "celebration", "whoosh",     "sparkle",
};

// Voice prompts: each key is also the clip's path in every language folder and the code of its
// words in the text table. The game plays them with LocalizedAudios::Instance()->Play(key).
const char* const kVoicePrompts[] = {
    "menu/greeting", "stage/candies", "stage/pull", "stage/brush",
    "stage/pieces",  "stage/drill",   "stage/fill", "stage/well_done",
};

constexpr float kThemeLiftDb = 18;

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
    // Spoken prompts follow the effects switch but are metered on their own.
    mixer->AddGroup(LocalizedAudios::kVoiceGroup, effects);
    // The tracks play at a tenth to a third of full volume; this lifts them to sit clearly
    // under the voice and the effects, and the music switch and ducking act above it.
    auto theme = mixer->AddGroup("Theme", music);
    theme->SetVolumeDb(kThemeLiftDb);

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
        auto* juke = source("MusicJuke" + std::to_string(i), theme);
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
    // The backend's own screen-view event, so popups show in its screen reports.
    manager->screenEventName = "screen_view";
    manager->screenParameterName = "screen_name";
    GameObject* shown = background->gameObject();
    manager->OpenBackgroundAnimation.Add([shown] { shown->SetActive(true); });
    manager->CloseBackgroundAnimation.Add([shown] { shown->SetActive(false); });
    shown->SetActive(false);
    return go;
}

GameObject* BuildLocalization(Transform* parent) {
    GameObject* go = ServiceRoot("Localization", parent);
    auto* localization = go->AddComponent<Localization>();
    localization->_languages = SelectableLanguages();
    // Where the table has no column, close languages read one that it has.
    localization->_fallbackLanguages = {
        {SystemLanguage::Catalan, SystemLanguage::Spanish},
        {SystemLanguage::Basque, SystemLanguage::Spanish},
        {SystemLanguage::Belarusian, SystemLanguage::Russian},
        {SystemLanguage::Ukrainian, SystemLanguage::Russian},
    };
    auto* audios = go->AddComponent<LocalizedAudios>();
    audios->_localizedAudiosDirectoryName = "audio/LocalizedAudios";
    audios->_keysList.assign(std::begin(kVoicePrompts), std::end(kVoicePrompts));
    audios->_pathsList = audios->_keysList;
    audios->_voiceSource =
        GameObject::Create("Voice", go->transform())->AddComponent<AudioSource>();
    return go;
}

GameObject* BuildFirebaseManager(Transform* parent) {
    GameObject* go = ServiceRoot("FirebaseManager", parent);
    go->AddComponent<FirebaseManager>();
    return go;
}

// The dispatcher with the senders of the app's own happenings.
GameObject* BuildEventManager(Transform* parent) {
    GameObject* go = ServiceRoot("EventManager", parent);
    go->AddComponent<EventManager>();
    go->AddComponent<OnLowMemoryEventSender>();
    go->AddComponent<OnANREventSender>();
    go->AddComponent<NetworkDisconnectionEventSender>();
    return go;
}

GameObject* BuildSingularManager(Transform* parent) {
    GameObject* go = ServiceRoot("SingularManager", parent);
    go->AddComponent<SingularManager>();
    return go;
}

// The ad timing of the packaged remote document "AdSettings"; absent keys keep the defaults.
AdsConfiguration PackagedAdSettings() {
    AdsConfiguration config;
    auto document = Resources::LoadJson("config/remote_config.json");
    if (!document || !document->contains("AdSettings") || !(*document)["AdSettings"].is_object()) {
        Log::Warning("Services: no \"AdSettings\" in config/remote_config.json; default ad timing");
        return config;
    }
    const nlohmann::json& settings = (*document)["AdSettings"];
    auto read = [&](const char* key, auto& field) { field = settings.value(key, field); };
    read("TimeNoAds", config.TimeNoAds);
    read("TimeHighCPM", config.TimeHighCPM);
    read("TimeMediumCPM", config.TimeMediumCPM);
    read("RAM_Limit_GB", config.RAM_Limit_GB);
    read("LowEndTimeNoAds", config.LowEndTimeNoAds);
    read("LowEndTimeHighCPM", config.LowEndTimeHighCPM);
    read("LowEndTimeMediumCPM", config.LowEndTimeMediumCPM);
    read("TimeBetweenFullScreenAds", config.TimeBetweenFullScreenAds);
    read("ActionWithANR", config.ActionWithANR);
    read("NativeAdOrder", config.NativeAdOrder);
    config.RemoveNegatives();
    return config;
}

// The ads of a children's app: one adapter serving every format in every region with the
// network's test units, child-directed requests rated G, no app-open ads. The consent flow runs
// first; its pass starts the ads and tells analytics what the outcome allows.
GameObject* BuildAdsManager(Transform* parent) {
    GameObject* go = ServiceRoot("AdsManager", parent);
    auto* admob = go->AddComponent<AdmobAdsNetwork>();
    auto* consent = go->AddComponent<ConsentManager>();
    consent->m_adsNetwork = admob;
    consent->m_tagForChildDirectedTreatment = true;
    auto* ads = go->AddComponent<AdsManager>();
    ads->m_worldWideAdsNetworks.fill(admob);
    ads->m_russiaAdsNetworks.fill(admob);
    ads->m_testAds = true;
    ads->m_appOpenAdFrequency = 0;
    ads->SetAdsConfiguration(PackagedAdSettings());

    auto* afterConsent = go->AddComponent<InitializableSystemInitializationPassCallbacks>();
    afterConsent->configs.resize(1);
    auto& config = afterConsent->configs[0];
    config.systems = {consent};
    config.timeouts = {0};
    Ref<AdsManager> manager = ads;
    Ref<ConsentManager> flow = consent;
    config.callbacks.Add([manager, flow] {
        if (auto* firebase = FirebaseManager::Instance())
            firebase->SetAdConsent(true, !flow || flow->tagForChildDirectedTreatment());
        if (manager) manager->StartInitialization();
    });
    return go;
}

}  // namespace

const std::vector<SystemLanguage>& SelectableLanguages() {
    static const std::vector<SystemLanguage> languages{
        SystemLanguage::English, SystemLanguage::Spanish,    SystemLanguage::French,
        SystemLanguage::Italian, SystemLanguage::Portuguese, SystemLanguage::German,
        SystemLanguage::Russian, SystemLanguage::Indonesian,
    };
    return languages;
}

const std::vector<std::string>& ServiceTemplates() {
    static const std::vector<std::string> names{
        "SceneLoader",     "AudioManager", "PopupManager",    "Localization",
        "FirebaseManager", "EventManager", "SingularManager", "AdsManager",
    };
    return names;
}

void RegisterServiceTemplates() {
    Templates::Register("SceneLoader", BuildSceneLoader);
    Templates::Register("AudioManager", BuildAudioManager);
    Templates::Register("PopupManager", BuildPopupManager);
    Templates::Register("Localization", BuildLocalization);
    Templates::Register("FirebaseManager", BuildFirebaseManager);
    Templates::Register("EventManager", BuildEventManager);
    Templates::Register("SingularManager", BuildSingularManager);
    Templates::Register("AdsManager", BuildAdsManager);
}

void AddServiceInstancer() {
    GameObject::Create("ServiceInstancer")->AddComponent<UniqueNamedObjectInstancer>()->templates =
        ServiceTemplates();
}

}  // namespace app

#include "Services.h"

#include "DebugTools.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/util/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/CollapsibleBannerManager.h"
#include "framework/ads/ConsentFormLanguage.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/RemoteCollapsableBannerConfigurationSetter.h"
#include "framework/ads/admob/AdmobAdsNetwork.h"
#include "framework/ads/levelplay/LevelPlayAdsNetwork.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/FirebaseManager.h"
#include "framework/events/NetworkDisconnectionEventSender.h"
#include "framework/events/OnANREventSender.h"
#include "framework/events/OnLowMemoryEventSender.h"
#include "framework/events/SingularManager.h"
#include "framework/foundation/InitializableSystemInitializationPassCallbacks.h"
#include "framework/foundation/Multitouch.h"
#include "framework/foundation/NetworkManager.h"
#include "framework/foundation/NeverSleepPhone.h"
#include "framework/foundation/PersistentObject.h"
#include "framework/foundation/UniqueNamedObject.h"
#include "framework/foundation/UniqueNamedObjectInstancer.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedAudios.h"
#include "framework/monetization/MonetizationSystemAwaiter.h"
#include "framework/monetization/OnPaidAdFirebaseEventSender.h"
#include "framework/monetization/OnPaidAdSingularEventSender.h"
#include "framework/monetization/PauseWhenFullscreenAdOpen.h"
#include "framework/monetization/RemoteAdsConfigurationSetter.h"
#include "framework/monetization/SetSingularLimitDataSharing.h"
#include "framework/monetization/SystemControlQLM.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/RemoteConfigPopupsManager.h"
#include "framework/rate/RateNativo.h"
#include "framework/scenes/DataSaver.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneNames.h"
#include "scenes/Parental.h"
#include "scenes/Ui.h"

namespace app {

using namespace engine;
using namespace Quillomar;

namespace {

// Every sound the menu and the game play by name.
const char* const kSounds[] = {
    "acierto",   "click",     "candy_pick",  "candy_drop",  "pliers_pull",
    "new_tooth", "brush",     "scrape",      "drill",       "drill_pickup",
    "suction",   "filling",   "balloon_pop", "celebration", "whoosh",
    "sparkle",   "tap_tooth", "tap_face",    "not_yet",     "sticker_fanfare",
};

// Game seconds between two looks at the device's network.
constexpr float kNetworkCheckSeconds = 5;

// Voice prompts: each key is also the clip's path in every language folder and the code of its
// words in the text table. The game plays them with LocalizedAudios::Instance()->Play(key).
const char* const kVoicePrompts[] = {
    "menu/greeting", "stage/candies",   "stage/pull",  "stage/brush",
    "stage/pieces",  "stage/drill",     "stage/fill",  "stage/well_done",
    "stage/scrape",  "stage/new_tooth", "stage/drain",
};

constexpr float kThemeLiftDb = 18;
constexpr float kEffectsTrimDb = -3;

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
    // Spoken prompts follow the effects switch but are metered on their own; the effects have a
    // bus beside them, a little under the voice and ducked while it speaks.
    mixer->AddGroup(LocalizedAudios::kVoiceGroup, effects);
    auto bus = mixer->AddGroup("Effects", effects);
    bus->SetVolumeDb(kEffectsTrimDb);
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
    manager->_effectsBus = bus;
    manager->_sfxJuke = source("SfxJuke", bus);
    for (int i = 0; i < 3; ++i)
        manager->_sfxPitchedJukes.push_back(source("PitchedJuke" + std::to_string(i), bus));
    return go;
}

GameObject* BuildPopupManager(Transform* parent) {
    GameObject* go = ServiceRoot("PopupManager", parent);
    Canvas* background = ui::MakeCanvas("PopupBackground", 999, go->transform());
    auto* dim = ui::Fill("Dim", background->transform());
    ui::Tint(dim, Color(0.1f, 0.05f, 0.2f, 0.55f));
    auto* tap = ui::Clickable(dim->gameObject());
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

// The app starts counting in the menu, the first screen a child plays on; every later entry to
// the menu but from the store is a return to it.
GameObject* BuildRemoteConfigPopupsManager(Transform* parent) {
    GameObject* go = ServiceRoot("RemoteConfigPopupsManager", parent);
    auto* manager = go->AddComponent<RemoteConfigPopupsManager>();
    manager->appStartTargetScene = Quillomar::SceneNames::CharacterSelection;
    manager->menuSceneName = Quillomar::SceneNames::CharacterSelection;
    // A parent's visit to the store is no return from play.
    manager->ignoredSceneNames = {Quillomar::SceneNames::CrossPromoStore};
    // A child gets back to play: one break between treatments, and none right after an ad.
    manager->quietSecondsAfterAd = 30;
    manager->oneInterruptionBetweenGames = true;
    return go;
}

GameObject* BuildRateNativo(Transform* parent) {
    GameObject* go = ServiceRoot("RateNativo", parent);
    go->AddComponent<RateNativo>();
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
    return go;
}

// How the app lives on the device: the network watch and the unresponsive-app watchdog, each
// reported to analytics; the screen kept awake; one finger at a time; the game frozen while a
// fullscreen ad shows, on every platform (a child must not miss the treatment behind it).
GameObject* BuildAppLife(Transform* parent) {
    GameObject* go = ServiceRoot("AppLife", parent);
    auto* disconnection = go->AddComponent<NetworkDisconnectionEventSender>();
    auto* network = go->AddComponent<NetworkManager>();
    network->checkSecondsFrequency = kNetworkCheckSeconds;
    network->OnNetworkDisconnected.Add(disconnection,
                                       &NetworkDisconnectionEventSender::OnConnectionLost);
    auto* anr = go->AddComponent<OnANREventSender>();
    go->AddComponent<SystemControlQLM>()->OnANRDetected.Add(anr, &OnANREventSender::OnANRDetected);
    go->AddComponent<NeverSleepPhone>();
    go->AddComponent<Multitouch>()->_multiTouchEnabled = false;
    auto* pause = go->AddComponent<PauseWhenFullscreenAdOpen>();
    pause->platforms = {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
                        RuntimePlatform::Desktop};
    pause->formats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL,
                      AdFormat::APP_OPEN};
    return go;
}

GameObject* BuildSingularManager(Transform* parent) {
    GameObject* go = ServiceRoot("SingularManager", parent);
    go->AddComponent<SingularManager>();
    return go;
}

// How long the ads wait for the remote configuration before they start on the default timing.
constexpr float kRemoteConfigWaitSeconds = 10;
// The consent form may be up for a while on a first start.
constexpr float kMonetizationWaitSeconds = 60;

// After the consent flow: the remote ad timing is installed once the remote configuration is
// ready (or has not answered in time), and then the ads and the collapsible banners start.
engine::Routine StartAdsAfterRemoteConfig(Ref<RemoteAdsConfigurationSetter> settings,
                                          Ref<AdsManager> ads,
                                          Ref<CollapsibleBannerManager> collapsible) {
    if (auto* firebase = FirebaseManager::Instance())
        co_await firebase->WaitToInitializeOrTimeOut(Time::realtimeSinceStartup(),
                                                     kRemoteConfigWaitSeconds, 0.5f);
    if (settings) settings->SetAdsConfigurationFromRemote();
    if (ads) ads->StartInitialization();
    if (collapsible) collapsible->StartInitialization();
}

// The ads of a children's app: child-directed requests rated G, test units. Only the formats a
// screen shows have a network: the treatment's banner and the menu's interstitial, through the
// mediation SDK in region RUSSIA and AdMob elsewhere. No screen shows a rewarded, rewarded
// interstitial or app-open ad, so their slots stay empty and nothing requests them. The
// consent flow runs first; its pass limits the attribution's data sharing as the flow found,
// tells analytics what the outcome allows, and starts the ads once the remote timing is in. A
// refusal sets the same two and starts nothing.
GameObject* BuildAdsManager(Transform* parent) {
    GameObject* go = ServiceRoot("AdsManager", parent);
    auto* admob = go->AddComponent<AdmobAdsNetwork>();
    auto* levelPlay = go->AddComponent<LevelPlayAdsNetwork>();
    levelPlay->m_appKey_android = "sandbox-android-app-key";
    levelPlay->m_appKey_iOS = "sandbox-ios-app-key";
    auto* consent = go->AddComponent<ConsentManager>();
    consent->m_adsNetwork = admob;
    consent->m_tagForChildDirectedTreatment = true;
    go->AddComponent<ConsentFormLanguage>();
    auto* ads = go->AddComponent<AdsManager>();
    ads->m_worldWideAdsNetworks = {admob, admob};
    ads->m_russiaAdsNetworks = {levelPlay, levelPlay};
    ads->m_testAds = true;
    ads->m_appOpenAdFrequency = 0;
    ads->m_enableDebugger = DebugRequested();
    auto* settings = go->AddComponent<RemoteAdsConfigurationSetter>();
    auto* collapsible = go->AddComponent<CollapsibleBannerManager>();
    go->AddComponent<RemoteCollapsableBannerConfigurationSetter>();
    go->AddComponent<OnPaidAdFirebaseEventSender>();
    go->AddComponent<OnPaidAdSingularEventSender>();
    auto* dataSharing = go->AddComponent<SetSingularLimitDataSharing>();
    // Once the ads and the remote configuration are ready, a started network that serves no
    // format of this region lets its ads go.
    auto* awaiter = go->AddComponent<MonetizationSystemAwaiter>();
    awaiter->_maxWaitSeconds = kMonetizationWaitSeconds;
    awaiter->OnAllSystemsInitialized.Add(ads, &AdsManager::ShutdownUnusedSystems);

    auto* afterConsent = go->AddComponent<InitializableSystemInitializationPassCallbacks>();
    afterConsent->configs.resize(1);
    auto& config = afterConsent->configs[0];
    config.systems = {consent};
    config.timeouts = {0};
    Ref<AdsManager> manager = ads;
    Ref<ConsentManager> flow = consent;
    Ref<RemoteAdsConfigurationSetter> remote = settings;
    Ref<CollapsibleBannerManager> banners = collapsible;
    Ref<SetSingularLimitDataSharing> sharing = dataSharing;
    // Analytics may keep ad data only on an answer that allows ads.
    auto applyPrivacy = [flow, sharing] {
        if (sharing) sharing->SetFromConsent();
        if (auto* firebase = FirebaseManager::Instance())
            firebase->SetAdConsent(flow && flow->adsConsented(),
                                   !flow || flow->tagForChildDirectedTreatment());
    };
    config.callbacks.Add([applyPrivacy, manager, remote, banners] {
        applyPrivacy();
        if (remote) remote->StartRoutine(StartAdsAfterRemoteConfig(remote, manager, banners));
    });
    consent->OnConsentRefused.Add(applyPrivacy);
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
        "SceneLoader",
        "AudioManager",
        "PopupManager",
        "Localization",
        "FirebaseManager",
        "EventManager",
        "SingularManager",
        "AdsManager",
        "AppLife",
        "AgeVerification",
        "RemoteConfigPopupsManager",
        "RateNativo",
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
    Templates::Register("RemoteConfigPopupsManager", BuildRemoteConfigPopupsManager);
    Templates::Register("RateNativo", BuildRateNativo);
    Templates::Register("AgeVerification", scenes::BuildAgeVerification);
    RegisterDebugTemplates();
    Templates::Register("AppLife", BuildAppLife);
}

void AddServiceInstancer() {
    GameObject::Create("ServiceInstancer")->AddComponent<UniqueNamedObjectInstancer>()->templates =
        ServiceTemplates();
}

}  // namespace app

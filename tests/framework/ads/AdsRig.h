#pragma once
// The ad system as the scenes put it together: a consent manager, and an object carrying the
// AdMob adapter and the ads manager that serves every format through it, over the scripted SDKs.
#include <optional>

#include "ScriptedSdk.h"
#include "engine/core/GameObject.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/ConsentManager.h"
#include "framework/ads/admob/AdmobAdsNetwork.h"
#include "support/TestApp.h"

namespace ads_test {

// Production units that name their format and price level.
inline Quillomar::AdmobAdsNetwork::AdmobIds ProductionIds() {
    return {"app",
            {"banner-high", "banner-medium", "banner-normal"},
            {"inter-high", "inter-medium", "inter-normal"},
            "rewarded",
            "rewarded-inter",
            "app-open",
            "native"};
}

struct RigOptions {
    bool childDirected = true;
    bool consentStartsItself = false;
    bool withManager = true;
    // Else the desktop SDKs the app installs.
    bool scripted = true;
};

// Lives within one TestApp; its objects go when it does, so that the next rig's singletons win.
class AdsRig {
public:
    explicit AdsRig(testing_support::TestApp& app, RigOptions options = {}) : app_(app) {
        if (options.scripted) sdks.emplace();
        consentObject = engine::GameObject::Create("ConsentManager");
        consentObject->SetActive(false);
        consent = consentObject->AddComponent<Quillomar::ConsentManager>();
        consent->m_tagForChildDirectedTreatment = options.childDirected;
        consent->_initializeOnStart = options.consentStartsItself;

        adsObject = engine::GameObject::Create("AdsManager");
        adsObject->SetActive(false);
        admob = adsObject->AddComponent<Quillomar::AdmobAdsNetwork>();
        admob->m_ids_android = ProductionIds();
        if (options.withManager) {
            manager = adsObject->AddComponent<Quillomar::AdsManager>();
            manager->m_worldWideAdsNetworks.fill(engine::Ref<Quillomar::AdsNetwork>(admob));
            // Every load starts at once, in format order; the queue is the manager's own affair.
            manager->m_queueRequests = false;
        }
        consent->m_adsNetwork = admob;
        consentObject->SetActive(true);
        adsObject->SetActive(true);
    }
    ~AdsRig() {
        for (auto& object : {consentObject, adsObject})
            if (object) engine::Destroy(object.get());
        app_.Step();
    }
    AdsRig(const AdsRig&) = delete;
    AdsRig& operator=(const AdsRig&) = delete;

    // Starts the manager and lets the scripted SDK report ready from one of its threads.
    void StartAds() {
        manager->StartInitialization();
        OnWorkerThread(sdks->ads->initCompletion);
        app_.Step();
    }

    std::optional<ScriptedSdks> sdks;
    engine::Ref<engine::GameObject> consentObject, adsObject;
    Quillomar::ConsentManager* consent = nullptr;
    Quillomar::AdmobAdsNetwork* admob = nullptr;
    Quillomar::AdsManager* manager = nullptr;

private:
    testing_support::TestApp& app_;
};

}  // namespace ads_test
